/*
 * Reads a tag with one request byte and one reply, using the pump's Tag as the address. ReadTag
 * takes the line's turn, looks up the address, sends, waits and decodes; it catches no exceptions,
 * so a failing table or port reaches its caller.
 */
#include "till/drivers/tagreaders/readers/mivotag.h"

#include "domain/tagframes/mivoframes.h"

namespace qem::till::drivers::tagreaders {

namespace mivo = domain::tagframes::mivo;

namespace {

constexpr std::chrono::milliseconds mivoReplyWait{100};

}  // namespace

TfrmMivoTag::TfrmMivoTag(forecourt::driverkit::DriverContext& context)
    : TagReaderDevice(context, forecourt::driverkit::LineShape{}, "Mivotag reader")
{
}

forecourt::pacing::Task<std::string> TfrmMivoTag::ReadTag(int pump)
{
    const auto turn = co_await line_.turn();
    const auto address = pumpConfAddress(pump);
    if (!address || !line_.isOpen())
        co_return std::string();
    line_.send(mivo::requestByte(address->tag));
    co_await line_.pause(mivoReplyWait);
    const Bytes reply = line_.read(mivo::ReplyBytes);
    // Drops bytes beyond the reply's length, which would otherwise stand first in the next read.
    line_.drain();
    co_return reply.empty() ? noTag(pump) : taken(pump, mivo::decodeReply(reply));
}

void registerMivoTagReader(forecourt::driverkit::TagReaderRegistry& registry)
{
    registerReader<TfrmMivoTag>(registry, forecourt::driverkit::TagReaderKind::Mivo);
}

}  // namespace qem::till::drivers::tagreaders
