#pragma once
// The heads of a simulated tag reader, whatever its maker: a customer presents a tag at a head and
// the head holds it until it is taken away; faults scripted for a head's next replies cut them
// short, spoil their check or keep them silent. A head is known by the address the reader's
// frames give it; a tag is the bytes the reader sends for it.

#include "common/linecodec/linebytes.h"

#include <map>
#include <optional>

namespace qem::testing::simulators::common {

enum class TagFault {
    Short,     // the reply stops before its end
    BadCheck,  // the reply's check does not match its bytes
    Silent,    // no reply at all
    Refusal,   // an answer byte that says the head holds no number (the IMD reader's)
};

class TagHeads {
public:
    void present(int head, linecodec::Bytes tag) { presented_[head] = std::move(tag); }
    void takeAway(int head) { presented_.erase(head); }
    std::optional<linecodec::Bytes> presented(int head) const;
    // What a read of the head answers with; counts the read when a tag is there.
    std::optional<linecodec::Bytes> read(int head);
    // Reads that found a tag at the head.
    int reads(int head) const;

    // The next `times` replies of the head show the fault.
    void failNext(int head, TagFault fault, int times = 1);
    // The fault of this reply, if one is scripted; counts it off.
    std::optional<TagFault> takeFault(int head);

private:
    struct PendingFault {
        TagFault fault;
        int times;
    };
    std::map<int, linecodec::Bytes> presented_;
    std::map<int, PendingFault> faults_;
    std::map<int, int> reads_;
};

}  // namespace qem::testing::simulators::common
