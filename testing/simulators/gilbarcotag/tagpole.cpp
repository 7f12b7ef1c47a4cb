#include "testing/simulators/gilbarcotag/tagpole.h"

#include "till/drivers/tagreaders/poleframes.h"

namespace qem::testing::gilbarcotag {

namespace pole = tagframes::pole;

namespace {

int poleHead(int head, int reader)
{
    return pole::addressByte(head, reader).value();
}

constexpr std::size_t poleShortReply = tagframes::SixTagBytes;

}  // namespace

void TagPole::present(int head, int reader, std::string_view tag)
{
    heads_.present(poleHead(head, reader), tagframes::sixByteTagBytes(tag));
}

void TagPole::takeAway(int head, int reader)
{
    heads_.takeAway(poleHead(head, reader));
}

void TagPole::failNext(int head, int reader, TagFault fault, int times)
{
    heads_.failNext(poleHead(head, reader), fault, times);
}

Bytes TagPole::exchange(ByteView written)
{
    Bytes back;
    for (std::uint8_t address : written) {
        const auto tag = heads_.presented(address);
        if (!tag)
            continue;
        Bytes reply = pole::reply(*tag);
        const std::optional<TagFault> fault = heads_.takeFault(address);
        if (fault == TagFault::Silent)
            continue;
        if (fault == TagFault::Short)
            reply.resize(poleShortReply);
        if (fault == TagFault::BadCheck)
            ++reply.back();
        back.insert(back.end(), reply.begin(), reply.end());
    }
    return back;
}

}  // namespace qem::testing::gilbarcotag
