/*
 * Hands a tag read at a pump to the window waiting to enrol it. await registers one sink per kind
 * of enrolment, offer passes a read to the sinks that wait, and end drops them all. A sink is
 * cleared when its wait is over, so a non-null pointer is what waiting means. Depot tagging in the
 * shared settings, once held, stays off until end restores it.
 */
#include "till/accounts/tagenrolment.h"

#include "till/accounts/taginuse.h"
#include "till/core/tillsettingsfile.h"

#include <exception>
#include <utility>

namespace qem::till::accounts {

TagEnrolment::TagEnrolment(core::settings::TillSettings& settings)
    : settings_(settings), tagReaderPump_(settings.DebugPumpNumTag)
{
}

void TagEnrolment::await(EnrolmentFor who, TagEnrolmentSink& sink)
{
    try {
        tagReaderPump_ = core::tillSettingsFile().read(settings::qempos::Debug::PumpNumTag);
    } catch (const std::exception&) {
        // A failed read falls back to the setting's default, not to the pump of an earlier wait.
        tagReaderPump_ = settings::qempos::Debug::PumpNumTag.def;
    }
    switch (who) {
    case EnrolmentFor::Attendant:
        attendantSink_ = &sink;
        holdDepotTagging();
        break;
    case EnrolmentFor::Account:
        accountSink_ = &sink;
        break;
    case EnrolmentFor::Vehicle:
        vehicleSink_ = &sink;
        break;
    }
}

void TagEnrolment::holdDepotTagging()
{
    // Only the first hold saves the value: a second would save the false set here, and end would
    // then leave depot tagging off.
    if (!depoTaggingSaved_) {
        savedDepoTagging_ = settings_.DepoTagging;
        depoTaggingSaved_ = true;
    }
    settings_.DepoTagging = false;
}

void TagEnrolment::end()
{
    if (depoTaggingSaved_)
        settings_.DepoTagging = savedDepoTagging_;
    depoTaggingSaved_ = false;
    attendantSink_ = accountSink_ = vehicleSink_ = nullptr;
}

bool TagEnrolment::waiting(EnrolmentFor who) const
{
    switch (who) {
    case EnrolmentFor::Attendant:
        return attendantSink_;
    case EnrolmentFor::Account:
        return accountSink_;
    case EnrolmentFor::Vehicle:
        return vehicleSink_;
    }
    return false;
}

EnrolmentOffer TagEnrolment::offer(int pump, const std::string& tag)
{
    EnrolmentOffer offer;
    if (tag.empty())
        return offer;
    const bool atEnrolmentPump = pump == tagReaderPump_;
    if (attendantSink_ && atEnrolmentPump) {
        const AttendantOfTag holder = attendantOfTag(tag);
        if (!holder.checked) {
            attendantSink_->tagNotChecked(std::string(TagNotChecked));
        } else if (holder.attendantNo) {
            attendantSink_->tagOfAttendant(*holder.attendantNo);
        } else {
            // The wait is cleared before the call, so a new await made inside takeTag is not wiped
            // out afterwards.
            TagEnrolmentSink* sink = std::exchange(attendantSink_, nullptr);
            sink->takeTag(tag);
            offer.taken = true;
        }
    }
    if (!settings_.TaggingEnabled)
        return offer;
    for (TagEnrolmentSink** waiting : {&accountSink_, &vehicleSink_}) {
        // The wait ends wherever the tag was read: with enrolment pump 3, a read at pump 5 clears
        // it, calls no sink and still authorises nothing.
        TagEnrolmentSink* sink = std::exchange(*waiting, nullptr);
        if (!sink)
            continue;
        if (atEnrolmentPump) {
            const AttendantOfTag holder = attendantOfTag(tag);
            if (!holder.checked)
                sink->tagNotChecked(std::string(TagNotChecked));
            else if (holder.attendantNo)
                sink->tagOfAttendant(*holder.attendantNo);
            else
                sink->takeTag(tag);
        }
        offer.authorisesNothing = true;
    }
    return offer;
}

}  // namespace qem::till::accounts
