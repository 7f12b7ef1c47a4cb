/*
 * Answers a till's address bytes from the tags and faults a test has scripted. Tests and the line
 * meet in one key: the address byte built from head and reader is what present, takeAway and
 * failNext store under, and what exchange looks up byte by byte.
 */
#include "testing/simulators/gilbarcotag/tagpole.h"

#include "domain/tagframes/poleframes.h"

namespace qem::testing::simulators::gilbarcotag {

namespace pole = domain::tagframes::pole;

namespace {

int poleHead(int head, int reader)
{
    return pole::addressByte(head, reader).value();
}

constexpr std::size_t poleShortReply = domain::tagframes::SixTagBytes;

}  // namespace

void TagPole::present(int head, int reader, std::string_view tag)
{
    heads_.present(poleHead(head, reader), domain::tagframes::sixByteTagBytes(tag));
}

void TagPole::takeAway(int head, int reader)
{
    heads_.takeAway(poleHead(head, reader));
}

void TagPole::failNext(int head, int reader, common::TagFault fault, int times)
{
    heads_.failNext(poleHead(head, reader), fault, times);
}

linecodec::Bytes TagPole::exchange(linecodec::ByteView written)
{
    linecodec::Bytes back;
    for (std::uint8_t address : written) {
        // The tag is looked up before the fault, so polling an empty head does not use up a
        // scripted fault.
        const auto tag = heads_.presented(address);
        if (!tag)
            continue;
        linecodec::Bytes reply = pole::reply(*tag);
        const std::optional<common::TagFault> fault = heads_.takeFault(address);
        if (fault == common::TagFault::Silent)
            continue;
        if (fault == common::TagFault::Short)
            reply.resize(poleShortReply);
        // The check byte comes last, so adding one spoils it alone; 0xFF wraps to 0x00, which is
        // still wrong.
        if (fault == common::TagFault::BadCheck)
            ++reply.back();
        back.insert(back.end(), reply.begin(), reply.end());
    }
    return back;
}

}  // namespace qem::testing::simulators::gilbarcotag
