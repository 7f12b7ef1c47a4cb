#pragma once
// The station's tag-reader network as the till's line meets it: readers whose heads (the kit's
// TagHeads) hold whatever tag is presented to them until it is taken away, and show a red, a green
// or no light. A read is answered with the head's tag (or the empty head's reply); light commands
// are obeyed silently, unless the head is one that answers them (with the empty head's reply). A command to a head the network lacks, or a frame that is not whole with a
// sound check, goes unanswered. A head's scripted faults spoil its next read replies.

#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/common/tagheads.h"
#include "till/drivers/qemtag/tagframes.h"

#include <chrono>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace qem::testing::simulators::qemtag {

using qem::till::drivers::qemtag::HeadAddress;

// The reader pauses 50 ms or more after a frame it expects an answer to.
inline constexpr std::chrono::milliseconds ServeThreshold{50};

enum class Light { None, Red, Green };

class TagNetwork final : public common::SimulatedLoop {
public:
    void addHead(HeadAddress head);
    // Throws std::out_of_range for a head the network lacks, std::invalid_argument for a tag
    // that is not twelve hex digits.
    void present(HeadAddress head, std::string_view hexTag);
    void takeAway(HeadAddress head);
    Light light(HeadAddress head) const;
    // The head answers every light command from now on.
    void answerLights(HeadAddress head) { answersLights_.insert(known(head)); }
    // The head's next `times` read replies carry the fault.
    void failNext(HeadAddress head, common::TagFault fault, int times = 1);
    // Reads of the head that found a tag there.
    int reads(HeadAddress head) const { return heads_.reads(known(head)); }

    // Every whole command taken, in order.
    const std::vector<qem::till::drivers::qemtag::Command>& commands() const { return commands_; }

    linecodec::Bytes exchange(linecodec::ByteView written) override;

private:
    // The head's key among the kit's heads; throws std::out_of_range for one the network lacks.
    int known(HeadAddress head) const;
    linecodec::Bytes answer(const qem::till::drivers::qemtag::Command& command);
    linecodec::Bytes readReply(HeadAddress address, int key);

    common::TagHeads heads_;
    std::map<int, Light> lights_;  // by key: every head the network has
    std::set<int> answersLights_;
    linecodec::Bytes pending_;
    std::vector<qem::till::drivers::qemtag::Command> commands_;
};

}  // namespace qem::testing::simulators::qemtag
