#pragma once
// A station with ConfigData tables, fake driver families that write what they are asked into one
// journal, a recording main screen and a manual clock: enough to run the protocol host without
// ports, windows or a real clock. The fake families register their drivers as the makers' real
// families do: the protocol codes each driver polls, the ports two drivers share, the loop-B
// request before a Tokheim A poll, the pause after a PetroTec poll, and the interface kinds each
// family opens.

#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "tables/fieldnames.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/host/protocolcodes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qem::till::forecourt::host::testing {

using Journal = std::vector<std::string>;

// The drivers and tag readers the till knows by name.
enum class FakeDriverId {
    TokheimA,
    TokheimB,
    Gilbarco,
    GilbarcoB,
    AgwSpd,
    AgwSpd17,
    WayneDirect,
    WayneDirectB,
    WayneM70,
    PetroTec,
    QemTagging,
    IMDTag,
    MivoTag,
};

// "TFrmTokA", "TfrmGilProt", ...
std::string_view fakeName(FakeDriverId id);

class FakeDriver final : public driverkit::PumpDriver {
public:
    FakeDriver(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Connect(int port) override;
    void ClosePort() override;
    bool portOpen() const override { return open_; }
    pacing::Task<> Poll(int pump) override;
    pacing::Task<bool> ReadShiftTotalisers(int pump) override;
    pacing::Task<bool> ReadHoseShiftTotalisers(int pump, int hose) override;
    // The tag request on the driver's own loop: `tagOnLoop`.
    pacing::Task<std::string> ReadTag(int pump) override;
    pacing::Task<> SendStatusRequest(std::string_view address);
    void setLineRate(int baud);

    bool failConnect = false;
    bool failPoll = false;
    std::string tagOnLoop;
    // How a shift read answers (hose 0: the read by pump); it may throw. Unset, every read succeeds.
    std::function<bool(int pump, int hose)> shiftReadAnswer;

private:
    std::string name_;
    Journal& journal_;
    bool open_ = false;
};

// Row values as (field, text) pairs; texts go in as written.
using Fields = std::vector<std::pair<qem::db::FieldName, std::string>>;

class HostTest : public qem::testing::station::StationTest {
protected:
    HostTest();

    // Registers the fakes named, in the families they belong to; all others are "not built".
    void registerDrivers(std::initializer_list<FakeDriverId> drivers);
    // The host over this fixture's state, created on first use.
    TfrmMainProt& host();
    // What a host over this fixture's state is given, pacing the thread on `threadClock`.
    HostEnvironment environment(clock::Clock& threadClock, bool runThread);

    // Writes the fields into PumpConf row `pump` (every row has Region and CommaLit "1").
    void setPump(int pump, const Fields& fields);
    void setRowCount(const std::string& table, int rows);
    void writeProtoIni(const std::string& text);
    void writeTillSettings(const std::string& text);

    FakeDriver& driver(FakeDriverId id) { return *fakes.at(id); }

    core::settings::TillSettings settings;
    PumpStates pumps;
    driverkit::testing::RecordingScreen screen;
    driverkit::testing::RecordingSales sales;
    driverkit::DriverLinks links;
    qem::testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    pacing::ClockPacer pacer{clock};
    pacing::Pacer* pollPacer = &pacer;  // the polls' pacer of the hosts made from here
    std::vector<std::string> errorLog;
    Journal journal;
    driverkit::DriverRegistry registry;
    driverkit::TagReaderRegistry tagReaders;
    TagMatchScreen* tagScreen = nullptr;
    std::function<void()> clearSaleAttendant;
    std::function<void(int pump)> vehicleIdentified;
    std::map<FakeDriverId, FakeDriver*> fakes;
    bool runPollThread = false;

private:
    std::unique_ptr<TfrmMainProt> host_;
};

// Hands every poll straight to the host, in the test's own thread.
class DirectHandOver final : public PollHandOver {
public:
    explicit DirectHandOver(TfrmMainProt& host, driverkit::testing::RecordingScreen& screen)
        : host_(host), screen_(screen)
    {
    }
    void pollPump(int pump) override { host_.PollPump(pump); }
    void resetProgress() override { screen_.resetPollProgress(); }
    void stepProgress() override { screen_.stepPollProgress(); }

private:
    TfrmMainProt& host_;
    driverkit::testing::RecordingScreen& screen_;
};

}  // namespace qem::till::forecourt::host::testing
