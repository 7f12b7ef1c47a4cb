#pragma once
// Enrolment of a new tag by reading it at a pump: a maintenance window (the attendant window, the
// debtors window) waits for the next tag read at the till's enrolment pump, [Debug] PumpNumTag,
// and the tag handling of the pumps offers each tag read to it before it identifies the tag.

#include "till/core/settings/tillsettings.h"

#include <string>

namespace qem::till::accounts {

// The window that waits for a tag.
class TagEnrolmentSink {
public:
    virtual ~TagEnrolmentSink() = default;
    // The tag read is the window's to take.
    virtual void takeTag(const std::string& tag) = 0;
    // The tag read already belongs to attendant `attendantNo`.
    virtual void tagOfAttendant(const std::string& attendantNo) = 0;
    // Whose the tag read is cannot be told (a tag table cannot be read): it is not taken.
    virtual void tagNotChecked(const std::string& message) = 0;
};

enum class EnrolmentFor { Attendant, Account, Vehicle };

struct EnrolmentOffer {
    bool taken = false;            // a window took the tag: the pump's message list notes it
    bool authorisesNothing = false;  // an account or vehicle wait used the read up
};

class TagEnrolment {
public:
    // The settings must outlive the object: DepoTagging, DebugPumpNumTag and TaggingEnabled.
    explicit TagEnrolment(core::settings::TillSettings& settings);

    // Pumps are not authorised by depot tags until end(): the debtors window holds this while open.
    void holdDepotTagging();
    // A window's "Read Tag": the enrolment pump is read from the settings file again, and the
    // window waits. While the attendant window waits, pumps are not authorised by depot tags.
    void await(EnrolmentFor who, TagEnrolmentSink& sink);
    // The window's deactivation: nothing waits any more, depot tagging is as it was.
    void end();

    bool waiting(EnrolmentFor who) const;
    // TagReaderPump: the pump the last "Read Tag" reads at.
    int TagReaderPump() const { return tagReaderPump_; }

    // The enrolment steps of the tag handling for a tag read at `pump`: the attendant window takes
    // a tag read at the enrolment pump unless it is another attendant's (it is told whose, and
    // keeps waiting); with account tagging on, a debtors window wait ends at the next tag read at
    // any pump, taking it when it came from the enrolment pump and is no attendant's. A tag whose
    // holder cannot be looked up is taken by no window; the window is told.
    EnrolmentOffer offer(int pump, const std::string& tag);

private:
    core::settings::TillSettings& settings_;
    int tagReaderPump_ = 1;
    TagEnrolmentSink* attendantSink_ = nullptr;
    TagEnrolmentSink* accountSink_ = nullptr;
    TagEnrolmentSink* vehicleSink_ = nullptr;
    bool savedDepoTagging_ = false;
    bool depoTaggingSaved_ = false;
};

}  // namespace qem::till::accounts
