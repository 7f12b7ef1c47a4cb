#include "till/drivers/tagreaders/readers/mivotag.h"

#include "till/drivers/tagreaders/mivoframes.h"

namespace qem::tagreaders {

namespace mivo = tagframes::mivo;

namespace {

constexpr std::chrono::milliseconds mivoReplyWait{100};

}  // namespace

TfrmMivoTag::TfrmMivoTag(DriverContext& context) : TagReaderDevice(context, LineShape{}, "Mivotag reader") {}

Task<std::string> TfrmMivoTag::ReadTag(int pump)
{
    const auto turn = co_await line_.turn();
    const auto address = pumpConfAddress(pump);
    if (!address || !line_.isOpen())
        co_return std::string();
    line_.send(mivo::requestByte(address->tag));
    co_await line_.pause(mivoReplyWait);
    const Bytes reply = line_.read(mivo::ReplyBytes);
    line_.drain();
    co_return reply.empty() ? std::string() : taken(pump, mivo::decodeReply(reply));
}

void registerMivoTagReader(TagReaderRegistry& registry)
{
    registerReader<TfrmMivoTag>(registry, TagReaderKind::Mivo);
}

}  // namespace qem::tagreaders
