#pragma once
// Tag matching at the pumps: a calling tag-enabled pump is read through the reader its tag type
// names (the type compared exactly), lending it the pump loop's line where the two share it, and
// the tag goes to the till's identification. In depot mode on the reader network the pump instead
// collects a driver's, an account's or vehicle's and an attendant's tag, one per call handling,
// and the account's standing is checked here. Every failure is no tag, told to Error.Log once per
// pump and cause. Main thread only.

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/driverkit/tagreader.h"
#include "till/forecourt/pacing/task.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::forecourt::host {

// The main screen's labels the tag matching writes: the depot prompt and the account message.
class TagMatchScreen {
public:
    virtual ~TagMatchScreen() = default;
    virtual void showIndicator(const std::string& text) = 0;
    virtual void showSmartCard(const std::string& text) = 0;
};

struct TagMatchEnvironment {
    driverkit::DriverContext& context;
    // The host's reader of a kind; null when this till has none.
    std::function<driverkit::TagReader*(driverkit::TagReaderKind)> reader;
    // The driver polling a protocol code; null when this till has none.
    std::function<driverkit::PumpDriver*(int protocolCode)> loopDriver;
    TagMatchScreen* screen = nullptr;
    // The attendant of the sale being posted is emptied before a read.
    std::function<void()> clearSaleAttendant;
    // A vehicle's tag identified the pump's account: the cashier's authorisation takes this pump.
    std::function<void(int pump)> vehicleIdentified;
};

class TagMatching {
public:
    explicit TagMatching(TagMatchEnvironment environment);

    // True when the pump may be authorised. Never throws.
    pacing::Task<bool> ReadPumpTag(int pump);
    // Depot mode: looks the tag up for whichever tags the pump still lacks and checks the
    // account once all are in; true when this tag was accepted. A tag table that cannot be read
    // refuses the tag.
    pacing::Task<bool> MatchTag(int pump, const std::string& tag);
    void ClearTagFlags(int pump);

private:
    enum class Reading { LentLine, OnTagPort, Open, Imd, OnLoop };
    struct TagRow;

    pacing::Task<bool> readByType(int pump);
    // The tag read (empty when none was presented); nothing when the till lacks what reads it.
    pacing::Task<std::optional<std::string>> read(int pump, const TagRow& row);
    pacing::Task<std::optional<std::string>> readOnLentLine(int pump, driverkit::TagReader& reader, bool pole);
    pacing::Task<std::optional<std::string>> readOnTagPort(int pump, driverkit::TagReader& reader);
    // Opens the reader on `port` for one read; it is closed again however the read ends.
    pacing::Task<std::string> readOnPort(int pump, driverkit::TagReader& reader, int port);
    pacing::Task<std::string> readImd(int pump, driverkit::TagReader& reader);
    pacing::Task<std::optional<std::string>> readOnLoop(int pump);
    bool identify(int pump, const std::string& tag);

    pacing::Task<bool> depotReading(int pump);
    pacing::Task<std::string> depotCommand(int pump, driverkit::TagNetworkReader& reader, std::string_view function,
                                   std::string_view mode);
    // MatchTag; nothing when a table it needs cannot be read.
    pacing::Task<std::optional<bool>> matchChecked(int pump, const std::string& tag);
    bool matchAttendant(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes);
    bool matchAccount(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes);
    bool matchVehicle(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes);
    bool matchDriver(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes);
    bool checkAccount(int pump, bool matched, domain::pumpfile::PumpFileChanges& changes);
    void forgetAccount(int pump, domain::pumpfile::PumpFileChanges& changes, bool keepAttendant);

    std::optional<int> interfacePort(int interfaceNumber) const;
    // The port of the pump's tag interface; told once when it has none.
    std::optional<int> tagPortOf(int pump);
    void debugLine(int pump, const std::string& text);
    void indicator(const std::string& text);
    void smartCard(const std::string& text);
    // No tag for the pump this time; Error.Log hears of the cause once.
    void refuse(int pump, const std::string& cause);

    TagMatchEnvironment env_;
    driverkit::DriverVoice voice_;
};

}  // namespace qem::till::forecourt::host
