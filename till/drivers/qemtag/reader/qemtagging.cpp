/*
 * Runs the exchange with a pump's tag head as coroutines over one shared serial line. A read or
 * command first takes the line's turn, held in a local until the coroutine ends, then resolves the
 * pump to a reader and head, drains old bytes and sends its frames. For a read, takeReply waits,
 * checks what came and reports the outcome to the refusal log, which is kept by pump. Connect must
 * have opened the line beforehand; otherwise both calls return an empty string and send nothing.
 */
#include "till/drivers/qemtag/reader/qemtagging.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/tagnumber.h"

#include <exception>
#include <stdexcept>

namespace qem::till::drivers::qemtag {

namespace {

constexpr std::string_view ReadFunctionName = "Tag";

// A missing row ends like an unreadable one: the caller gets back the address it passed in.
HeadAddress pumpConfHead(int pump, HeadAddress fallback)
{
    try {
        db::Table table("ConfigData", "PumpConf");
        table.open();
        if (table.findKey({pump}))
            return {static_cast<int>(table.fieldByName(field::PumpConf::Tag).asInteger()),
                    static_cast<int>(table.fieldByName(field::PumpConf::Head).asInteger())};
    } catch (const std::exception&) {
        // An unreadable row leaves the pump's own numbers.
    }
    return fallback;
}

}  // namespace

// The context is kept by reference and must outlive the reader. The debug setting is read only
// here, so a change in the file takes a new reader to show.
TFrmQemTagging::TFrmQemTagging(forecourt::driverkit::DriverContext& context)
    : context_(context), voice_(context), line_(context.pacer, context.serialLines, forecourt::driverkit::LineShape{})
{
    try {
        QemTagDebug = core::tillSettingsFile().read(settings::qempos::Debug::QemTag);
    } catch (const std::exception&) {
        // Without the file the debug lines stay off.
    }
}

void TFrmQemTagging::Connect(int port)
{
    if (line_.isOpen())
        return;
    // Ports count from 0, so the message adds one: port 1 is reported as 2.
    if (!line_.open(port))
        throw std::runtime_error("tag reader network: port " + std::to_string(port + 1) + " does not open");
}

std::optional<HeadAddress> TFrmQemTagging::headOf(int pump)
{
    const auto& state = context_.pumps[pump];
    HeadAddress address{state.PumpTagAddress, state.PumpTagHead};
    // Reader number 0 stands for not set. The row's address is not stored on the pump, so it is
    // looked up again at each call.
    if (address.reader == 0 && line_.isOpen())
        address = pumpConfHead(pump, address);
    if (!addressText(address)) {
        voice_.errorLogOnce("qemtag address " + std::to_string(pump),
                            "Pump " + std::to_string(pump) + " - tag reader " + std::to_string(address.reader) +
                                " head " + std::to_string(address.head) + " cannot be addressed - no tag read");
        return std::nullopt;
    }
    return address;
}

// The frame is dereferenced unchecked, so the address must come from headOf, which has already
// tested that it can be written.
void TFrmQemTagging::send(HeadAddress address, std::string_view function, std::string_view mode)
{
    if (line_.isOpen())
        line_.send(*commandFrame(address, function, mode));
}

forecourt::pacing::Task<TFrmQemTagging::Reply> TFrmQemTagging::takeReply(int pump, HeadAddress address)
{
    co_await line_.pause(wait::ForReply);
    const int waiting = line_.waiting();
    // What came short stays for the next command's drain.
    if (waiting < static_cast<int>(ReplyLength)) {
        refused(pump, waiting > 0 ? describe(FrameReject::ShortReply) : "no reply");
        co_return Reply{};
    }
    // Exactly one reply is taken and any surplus dropped, so extra bytes cannot shift the next
    // reply.
    const Bytes bytes = line_.read(ReplyLength);
    line_.drain();
    const auto decoded = decodeReadReply(bytes, address);
    if (!decoded) {
        refused(pump, describe(decoded.reason()));
        // Something did answer, so came is true although the tag is empty; ReadTag then still
        // turns the light green. After a short or missing reply it stays red.
        co_return Reply{true, {}};
    }
    refusals_.answered(pump);
    co_return Reply{true, *decoded};
}

void TFrmQemTagging::refused(int pump, const std::string& cause)
{
    refusals_.refused(pump, cause,
                      "Pump " + std::to_string(pump) + " - tag reader reply refused (" + cause + ") - no tag read");
}

forecourt::pacing::Task<std::string> TFrmQemTagging::ReadTag(int pump)
{
    const auto turn = co_await line_.turn();
    const auto address = headOf(pump);
    // Drained only once the turn is held, since earlier the bytes could be another read's reply.
    line_.drain();
    if (!address || !line_.isOpen())
        co_return std::string();
    send(*address, "Red", "Off");
    co_await line_.pause(wait::AfterRedLight);
    // A head may answer the light command; that answer is no reply to the read.
    line_.drain();
    send(*address, ReadFunctionName, "Off");
    const Reply reply = co_await takeReply(pump, *address);
    if (reply.came) {
        co_await line_.pause(wait::BeforeGreenLight);
        send(*address, "Green", "Off");
    }
    if (QemTagDebug)
        voice_.pumpMessage(address->reader,
                           " Head " + addressText(*address)->substr(2) + "Tag " + forecourt::maskedTag(reply.tag));
    // An empty read leaves the earlier tag on the pump, so callers must go by the returned string
    // to know whether this read found one.
    if (!reply.tag.empty())
        context_.pumps[pump].PumpTagNumber = reply.tag;
    co_return reply.tag;
}

forecourt::pacing::Task<std::string> TFrmQemTagging::SendTagCommand(int pump, std::string_view function,
                                                                    std::string_view mode, std::string_view)
{
    const auto turn = co_await line_.turn();
    const auto address = headOf(pump);
    line_.drain();
    if (!address || !line_.isOpen())
        co_return std::string();
    send(*address, function, mode);
    // Other functions return without waiting; whatever the head answers is drained by the next
    // call.
    if (function != ReadFunctionName)
        co_return std::string();
    const Reply reply = co_await takeReply(pump, *address);
    co_return reply.tag;
}

void registerQemTagReader(forecourt::driverkit::TagReaderRegistry& registry)
{
    registry.addReader(
        forecourt::driverkit::TagReaderKind::QemNetwork,
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<TFrmQemTagging>(context); });
}

}  // namespace qem::till::drivers::qemtag
