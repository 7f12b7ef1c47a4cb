#include "testing/simulators/mpitag/mpireader.h"

#include "till/drivers/tagreaders/mpiframes.h"

namespace qem::testing::mpitag {

namespace mpi = tagframes::mpi;

namespace {

int mpiHead(int reader, int head)
{
    return mpi::addressByte(reader, head).value();
}

constexpr std::size_t mpiShortReply = 4;
constexpr std::size_t mpiEchoCheckAt = 2;

}  // namespace

void MpiReader::present(int reader, int head, std::string_view tag)
{
    heads_.present(mpiHead(reader, head), tagframes::sixByteTagBytes(tag));
}

void MpiReader::takeAway(int reader, int head)
{
    heads_.takeAway(mpiHead(reader, head));
}

void MpiReader::failNext(int reader, int head, TagFault fault, int times)
{
    heads_.failNext(mpiHead(reader, head), fault, times);
}

Bytes MpiReader::exchange(ByteView written)
{
    Bytes back;
    for (std::uint8_t byte : written) {
        if (request_.empty() && byte != mpi::Start)
            continue;
        request_.push_back(byte);
        if (request_.size() == mpi::RequestBytes)
            answer(back);
    }
    return back;
}

void MpiReader::answer(Bytes& back)
{
    const Bytes request = std::exchange(request_, {});
    const auto address = mpi::readRequest(request);
    const std::optional<TagFault> fault = address ? heads_.takeFault(*address) : std::nullopt;
    if (fault == TagFault::Silent)
        return;
    Bytes echo = request;
    if (fault == TagFault::BadCheck)
        ++echo[mpiEchoCheckAt];
    back.insert(back.end(), echo.begin(), echo.end());
    if (!address)
        return;
    Bytes reply = mpi::reply(heads_.presented(*address).value_or(Bytes(tagframes::SixTagBytes, 0)));
    if (fault == TagFault::Short)
        reply.resize(mpiShortReply);
    back.insert(back.end(), reply.begin(), reply.end());
}

}  // namespace qem::testing::mpitag
