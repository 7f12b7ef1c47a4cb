/*
 * Gathers the till's bytes into fixed-length requests and answers each once it is complete. The
 * partial request is a member, so it may arrive over several exchange calls. The answer is the
 * echo followed by the head's reply.
 */
#include "testing/simulators/mpitag/mpireader.h"

#include "domain/tagframes/mpiframes.h"

#include <stdexcept>

namespace qem::testing::simulators::mpitag {

namespace mpi = domain::tagframes::mpi;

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
    heads_.present(mpiHead(reader, head), domain::tagframes::sixByteTagBytes(tag));
}

void MpiReader::takeAway(int reader, int head)
{
    heads_.takeAway(mpiHead(reader, head));
}

void MpiReader::failNext(int reader, int head, common::TagFault fault, int times)
{
    if (fault == common::TagFault::Refusal)
        throw std::invalid_argument("an MPI reader has no refusal answer");
    heads_.failNext(mpiHead(reader, head), fault, times);
}

linecodec::Bytes MpiReader::exchange(linecodec::ByteView written)
{
    linecodec::Bytes back;
    for (std::uint8_t byte : written) {
        // Bytes before a start byte are dropped; once a request has begun, any value is taken as
        // part of it.
        if (request_.empty() && byte != mpi::Start)
            continue;
        request_.push_back(byte);
        if (request_.size() == mpi::RequestBytes)
            answer(back);
    }
    return back;
}

void MpiReader::answer(linecodec::Bytes& back)
{
    // Empties the buffer before any return below, so the next byte starts a new request.
    const linecodec::Bytes request = std::exchange(request_, {});
    const auto address = mpi::readRequest(request);
    // An unsound request names no head and so uses up no fault.
    const std::optional<common::TagFault> fault = address ? heads_.takeFault(*address) : std::nullopt;
    if (fault == common::TagFault::Silent)
        return;
    linecodec::Bytes echo = request;
    // Only the echo is spoilt; the address was already read from the request, so the head still
    // replies.
    if (fault == common::TagFault::BadCheck)
        ++echo[mpiEchoCheckAt];
    back.insert(back.end(), echo.begin(), echo.end());
    // An unsound request has been echoed by now, but gets no reply.
    if (!address)
        return;
    linecodec::Bytes reply =
        mpi::reply(heads_.presented(*address).value_or(linecodec::Bytes(domain::tagframes::SixTagBytes, 0)));
    // Keeps four of the seven bytes, so two tag bytes and the closing byte are missing.
    if (fault == common::TagFault::Short)
        reply.resize(mpiShortReply);
    back.insert(back.end(), reply.begin(), reply.end());
}

}  // namespace qem::testing::simulators::mpitag
