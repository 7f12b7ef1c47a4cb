/*
 * Reads a tag in two steps: the reader first repeats the request, then sends its reply. ReadTag
 * takes the line's turn, turns the pump's Tag and Head into an address byte, and judges the echo
 * before it looks at the reply. Silence therefore has two meanings: no echo is a reader that does
 * not answer, an echo without a reply is no tag.
 */
#include "till/drivers/tagreaders/readers/mpitag.h"

#include "domain/tagframes/mpiframes.h"
#include "till/forecourt/tagnumber.h"

#include <exception>

namespace qem::till::drivers::tagreaders {

namespace mpi = domain::tagframes::mpi;

namespace {

constexpr std::chrono::milliseconds mpiReplyWait{500};

}  // namespace

TfrmMPITag::TfrmMPITag(forecourt::driverkit::DriverContext& context)
    : TagReaderDevice(context, forecourt::driverkit::LineShape{.baud = comm::TBaud::b4800}, "MPI reader")
{
}

void TfrmMPITag::ClosePort()
{
    if (line_.isOpen()) {
        try {
            line_.close();
        } catch (const std::exception&) {
            voice_.errorLog("Code - 502 - Comms Problem with MPITag");
        }
    }
    // Stands outside the open test, so the trace appears even when the port was already closed.
    if (context_.settings.DebugMpi) {
        voice_.pumpMessage(0, "Stop MPI Command");
        voice_.pumpMessage(0, "");
    }
}

forecourt::pacing::Task<std::string> TfrmMPITag::ReadTag(int pump)
{
    const auto turn = co_await line_.turn();
    const auto address = pumpConfAddress(pump);
    if (!address || !line_.isOpen())
        co_return std::string();
    const auto addressByte = mpi::addressByte(address->tag, address->head);
    // An address that cannot be encoded is refused before anything is sent.
    if (!addressByte) {
        refuse(pump, addressByte.reason());
        co_return std::string();
    }
    const int offset = mpi::headOffset(address->head);
    traceAddress(pump, offset, address->tag + offset);

    const Bytes request = mpi::request(*addressByte);
    // The echo is compared byte for byte, so one stale byte in front would shift it and bring a
    // BadEcho.
    line_.drain();
    line_.send(request);
    co_await line_.pause(mpiReplyWait);
    // Echo and reply arrive in one stream after a single wait, so exactly the request's length is
    // taken here and the reply is left for the next read.
    const Bytes echo = line_.read(mpi::RequestBytes);
    traceAddress(pump, offset, address->tag + offset);
    if (echo.empty()) {
        silent(pump);
        co_return std::string();
    }
    // An echo cut short differs from the request as well and is refused.
    if (echo != request) {
        refuse(pump, domain::tagframes::Reject::BadEcho);
        co_return std::string();
    }
    const Bytes reply = line_.read(mpi::ReplyBytes);
    if (reply.empty())
        co_return noTag(pump);
    const std::string tag = taken(pump, mpi::decodeReply(reply));
    // A reply of full length is traced even when it was refused, then with an empty tag; a shorter
    // one is not.
    if (context_.settings.DebugMpi && reply.size() == mpi::ReplyBytes)
        voice_.pumpMessage(pump, "Return Tag - " + forecourt::maskedTag(tag));
    co_return tag;
}

void TfrmMPITag::traceAddress(int pump, int offset, int sent)
{
    if (!context_.settings.DebugMpi)
        return;
    voice_.pumpMessage(pump, "Head - " + std::to_string(offset));
    voice_.pumpMessage(pump, "Send - " + std::to_string(sent));
}

void registerMpiTagReader(forecourt::driverkit::TagReaderRegistry& registry)
{
    registerReader<TfrmMPITag>(registry, forecourt::driverkit::TagReaderKind::Mpi);
}

}  // namespace qem::till::drivers::tagreaders
