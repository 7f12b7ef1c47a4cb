/*
 * Keeps three separate records by head: the tag lying there, the count of reads that found one,
 * and a fault with its replies left. A read neither removes the tag nor looks at faults, so a
 * caller that wants faults shown asks takeFault itself.
 */
#include "testing/simulators/common/tagheads.h"

namespace qem::testing::simulators::common {

std::optional<linecodec::Bytes> TagHeads::presented(int head) const
{
    const auto found = presented_.find(head);
    return found == presented_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<linecodec::Bytes> TagHeads::read(int head)
{
    auto tag = presented(head);
    if (tag)
        ++reads_[head];
    return tag;
}

int TagHeads::reads(int head) const
{
    const auto found = reads_.find(head);
    return found == reads_.end() ? 0 : found->second;
}

void TagHeads::failNext(int head, TagFault fault, int times)
{
    // Zero or less leaves an earlier fault in place; a positive count replaces it.
    if (times > 0)
        faults_[head] = {fault, times};
}

std::optional<TagFault> TagHeads::takeFault(int head)
{
    const auto found = faults_.find(head);
    if (found == faults_.end())
        return std::nullopt;
    const TagFault fault = found->second.fault;
    // With times at 2, the first call leaves 1 and the second erases the entry.
    if (--found->second.times == 0)
        faults_.erase(found);
    return fault;
}

}  // namespace qem::testing::simulators::common
