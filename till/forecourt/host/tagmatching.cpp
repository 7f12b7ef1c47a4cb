/*
 * Reads the tag presented at a pump and hands it to the till's identification. ReadPumpTag is the
 * outer guard that turns an exception into a logged refusal; beneath it readByType picks the table
 * row for the pump's tag type, and read carries out the way of reading that the row names. The
 * lent-line and tag-port ways meet in readOnPort, which opens and closes the reader around one
 * read. Between these methods an absent tag means that the read could not be made, while an empty
 * one means that nothing was presented. Depot mode leaves this path in readByType, before a reader
 * is chosen.
 */
#include "till/forecourt/host/tagmatching.h"

#include "till/forecourt/host/protocolcodes.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <vector>

namespace qem::till::forecourt::host {

namespace {

using namespace std::chrono_literals;

constexpr auto BeforeImdRead = 10ms;
constexpr int ImdReads = 3;
constexpr auto AfterWayneDirectClose = 50ms;
constexpr int LastPumpOfFirstAgwLoop = 16;

// Compares codes, not texts, because the pump's state holds its type as a protocol code.
bool anyOf(int code, const std::vector<std::string_view>& pumpTypes)
{
    for (const auto type : pumpTypes)
        if (code == protocolCode(type))
            return true;
    return false;
}

// The message-list lines around a lent line, by the loop's maker; the Wayne loops end no command.
struct LoopWords {
    std::string_view name;
    bool endsCommand;
};

LoopWords loopWords(int code)
{
    if (anyOf(code, {"Wayne Dir", "Wayne DirB"}))
        return {"Wayne", false};
    if (anyOf(code, {"AGWSPD/MPD"}))
        return {"AGWSPD", true};
    // The rows that lend a line admit only the types tested above and "Gilbarco", so only the
    // latter gets here.
    return {"Gil", true};
}

}  // namespace

// One tag type the till reads. `kind` may be empty only with Reading::OnLoop, because read
// dereferences it for the other ways.
struct TagMatching::TagRow {
    std::string_view tagType;
    Reading reading;
    std::optional<driverkit::TagReaderKind> kind;  // none: the pump's own loop reads
    // Pump types the row reads on; none: every pump.
    std::vector<std::string_view> pumpTypes;
    // True when the attendant of the sale being posted is emptied before the read.
    bool clearsAttendant;
};

TagMatching::TagMatching(TagMatchEnvironment environment) : env_(std::move(environment)), voice_(env_.context) {}

pacing::Task<bool> TagMatching::ReadPumpTag(int pump)
{
    // The text is carried out of the handlers so that both kinds of failure end in the one refusal
    // below.
    std::string failure;
    try {
        const bool authorise = co_await readByType(pump);
        co_return authorise;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    refuse(pump, "tag read failed - " + failure);
    co_return false;
}

pacing::Task<bool> TagMatching::readByType(int pump)
{
    using K = driverkit::TagReaderKind;
    // The chosen row is passed by reference into coroutines and used after they suspend, so the
    // table needs static storage.
    static const std::array<TagRow, 7> Rows{{
        {"MPI Tagging", Reading::LentLine, K::Mpi, {"Gilbarco", "Wayne Dir", "Wayne DirB", "AGWSPD/MPD"}, false},
        {"IMDScan", Reading::Imd, K::Imd, {}, true},
        {"Mivopos", Reading::Open, K::Mivo, {}, true},
        {"Gilbarco Tagging", Reading::OnTagPort, K::GilbarcoTag, {"Wayne Dir", "Wayne DirB"}, true},
        {"Qem Tagging", Reading::Open, K::QemNetwork, {}, true},
        {"AGWSPD", Reading::OnLoop, std::nullopt, {}, true},
        {"Gilbarco", Reading::LentLine, K::GilbarcoTag, {"Gilbarco"}, false},
    }};
    const auto& state = env_.context.pumps[pump];
    const auto row = std::find_if(Rows.begin(), Rows.end(),
                                  [&](const TagRow& candidate) { return candidate.tagType == state.PumpTagType; });
    if (row == Rows.end()) {
        refuse(pump, "tag type \"" + state.PumpTagType + "\" is not one the till reads");
        co_return false;
    }
    // An empty list admits every pump type; otherwise the pump's code must be that of a listed
    // type.
    if (!row->pumpTypes.empty() && !anyOf(state.PumpProtocol, row->pumpTypes)) {
        refuse(pump, "tag type \"" + state.PumpTagType + "\" is not read on pump type \"" +
                         std::string(pumpTypeOf(state.PumpProtocol)) + "\"");
        co_return false;
    }
    // Depot mode concerns the reader network alone; other tag types go on below even when it is
    // set. A pump whose tags are complete is turned away without a log line, since that is no
    // failure.
    if (row->kind == K::QemNetwork && env_.context.settings.DepoTagging) {
        if (state.PumpDepoTagDone)
            co_return false;
        const bool authorise = co_await depotReading(pump);
        co_return authorise;
    }
    // Placed after the checks of tag type and pump type, so a pump refused there leaves the
    // attendant as it was.
    if (row->clearsAttendant && env_.clearSaleAttendant)
        env_.clearSaleAttendant();
    const auto tag = co_await read(pump, *row);
    // A tag type whose reader or port this till lacks reads nothing at all.
    co_return tag && identify(pump, *tag);
}

pacing::Task<std::optional<std::string>> TagMatching::read(int pump, const TagRow& row)
{
    // Must come before the reader lookup: this row has no kind to dereference.
    if (row.reading == Reading::OnLoop) {
        auto tag = co_await readOnLoop(pump);
        co_return tag;
    }
    driverkit::TagReader* reader = env_.reader ? env_.reader(*row.kind) : nullptr;
    if (!reader) {
        refuse(pump, "this till has no reader for tag type \"" + std::string(row.tagType) + "\"");
        co_return std::nullopt;
    }
    std::optional<std::string> tag;
    switch (row.reading) {
        case Reading::LentLine:
            // The last argument only adds "-Gil tag" to the debug line; the read itself is the
            // same.
            tag = co_await readOnLentLine(pump, *reader, row.kind == driverkit::TagReaderKind::GilbarcoTag);
            break;
        case Reading::OnTagPort:
            tag = co_await readOnTagPort(pump, *reader);
            break;
        case Reading::Imd:
            tag = co_await readImd(pump, *reader);
            break;
        case Reading::Open:
            tag = co_await reader->ReadTag(pump);
            break;
        case Reading::OnLoop:
            break;
    }
    co_return tag;
}

pacing::Task<std::optional<std::string>> TagMatching::readOnLentLine(int pump, driverkit::TagReader& reader, bool pole)
{
    const auto& state = env_.context.pumps[pump];
    driverkit::PumpDriver* loop = env_.loopDriver ? env_.loopDriver(state.PumpProtocol) : nullptr;
    if (!loop) {
        refuse(pump, "no driver for its loop to lend the line");
        co_return std::nullopt;
    }
    // Driver and tag port are both settled before the loop's port is closed, so neither refusal
    // can leave the loop without its line.
    const auto tagPort = tagPortOf(pump);
    if (!tagPort)
        co_return std::nullopt;
    // Kept apart: a local of a type of this file's own would sit in the coroutine's frame.
    const std::string loopName(loopWords(state.PumpProtocol).name);
    const bool endsCommand = loopWords(state.PumpProtocol).endsCommand;
    debugLine(pump, "Stop " + loopName + " comms" + (pole ? "-Gil tag" : ""));
    loop->ClosePort();
    // Only this protocol code waits after the close; "Wayne DirB" goes straight on.
    if (state.PumpProtocol == protocolCode("Wayne Dir"))
        co_await env_.context.pacer.pause(AfterWayneDirectClose);

    // The loop gets its line back however the read ends.
    std::string tag;
    std::exception_ptr failure;
    try {
        tag = co_await readOnPort(pump, reader, *tagPort);
    } catch (...) {
        failure = std::current_exception();
    }
    // The loop returns to the port of the pump's own interface, which is looked up apart from the
    // tag interface used for the read.
    if (const auto loopPort = interfacePort(state.PumpInterface))
        loop->Connect(*loopPort);
    debugLine(pump, "Start " + loopName + " comms");
    if (endsCommand)
        debugLine(pump, "END OF COMMAND");
    // Rethrown only after the loop is reconnected; ReadPumpTag catches it and logs the cause.
    if (failure)
        std::rethrow_exception(failure);
    co_return tag;
}

pacing::Task<std::optional<std::string>> TagMatching::readOnTagPort(int pump, driverkit::TagReader& reader)
{
    const auto tagPort = tagPortOf(pump);
    if (!tagPort)
        co_return std::nullopt;
    std::optional<std::string> tag = co_await readOnPort(pump, reader, *tagPort);
    co_return tag;
}

pacing::Task<std::string> TagMatching::readOnPort(int pump, driverkit::TagReader& reader, int port)
{
    std::string tag;
    std::exception_ptr failure;
    try {
        // Connect is inside the try so that ClosePort below also runs after an open that failed.
        reader.Connect(port);
        tag = co_await reader.ReadTag(pump);
    } catch (...) {
        failure = std::current_exception();
    }
    reader.ClosePort();
    if (failure)
        std::rethrow_exception(failure);
    co_return tag;
}

std::optional<int> TagMatching::tagPortOf(int pump)
{
    const int tagInterface = env_.context.pumps[pump].PumpTagInterface;
    const auto port = interfacePort(tagInterface);
    if (!port)
        refuse(pump, "tag interface " + std::to_string(tagInterface) + " has no port");
    return port;
}

pacing::Task<std::string> TagMatching::readImd(int pump, driverkit::TagReader& reader)
{
    // One pause comes before the clear and one before the second and the third ask, 30 ms in all.
    // Each answer overwrites the one before, so only the third is returned.
    co_await env_.context.pacer.pause(BeforeImdRead);
    co_await reader.ClearNumber(pump);
    // The reader needs three asks before its number is the one presented now.
    std::string tag;
    for (int time = 1; time <= ImdReads; ++time) {
        if (time > 1)
            co_await env_.context.pacer.pause(BeforeImdRead);
        tag = co_await reader.ReadTag(pump);
    }
    co_return tag;
}

pacing::Task<std::optional<std::string>> TagMatching::readOnLoop(int pump)
{
    // Pump 16 still belongs to the first loop's code, pump 17 to the second's. The pump's number
    // decides here, not its PumpProtocol.
    const int code = protocolCode(pump <= LastPumpOfFirstAgwLoop ? "AGWSPD/MPD" : "AGWS/MPD17");
    driverkit::PumpDriver* loop = env_.loopDriver ? env_.loopDriver(code) : nullptr;
    if (!loop) {
        refuse(pump, "this till has no AGW driver to read its tag");
        co_return std::nullopt;
    }
    std::optional<std::string> tag = co_await loop->ReadTag(pump);
    co_return tag;
}

bool TagMatching::identify(int pump, const std::string& tag)
{
    if (!env_.context.links.AssignPumpTag) {
        refuse(pump, "this till has no tag identification");
        return false;
    }
    return env_.context.links.AssignPumpTag(pump, tag);
}

// Clears the flags of the tags collected so far; PumpDepoTagDone is left alone.
void TagMatching::ClearTagFlags(int pump) { env_.context.pumps[pump].TagRequirement.fill(false); }

std::optional<int> TagMatching::interfacePort(int interfaceNumber) const
{
    // Interfaces count from 1; the test keeps the index into InterfacePort within the configured
    // range.
    if (interfaceNumber < 1 || interfaceNumber > static_cast<int>(driverkit::Interfaces))
        return std::nullopt;
    return env_.context.config.InterfacePort[interfaceNumber];
}

void TagMatching::debugLine(int pump, const std::string& text)
{
    if (env_.context.settings.DebugMpi)
        voice_.pumpMessage(pump, text);
}

void TagMatching::indicator(const std::string& text)
{
    if (env_.screen)
        env_.screen->showIndicator(text);
}

void TagMatching::smartCard(const std::string& text)
{
    if (env_.screen)
        env_.screen->showSmartCard(text);
}

void TagMatching::refuse(int pump, const std::string& cause)
{
    // The first text is the key for logging once: it joins pump and cause, so another cause at the
    // same pump is still told.
    voice_.errorLogOnce("tag " + std::to_string(pump) + " " + cause,
                        "Pump " + std::to_string(pump) + " - " + cause + " - not authorised by tag");
}

}  // namespace qem::till::forecourt::host
