#pragma once
// A station with ConfigData tables, fake drivers that write what they are asked into one
// journal, a recording main screen and a manual clock: enough to run the protocol host without
// ports, windows or a real clock.

#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/host/mainprot.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qem::testing {

using Journal = std::vector<std::string>;

class FakeDriver final : public PumpDriver {
public:
    FakeDriver(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Connect(int port) override;
    void ClosePort() override;
    bool portOpen() const override { return open_; }
    void Poll(int pump) override;
    bool ReadShiftTotalisers(int pump) override;
    bool ReadHoseShiftTotalisers(int pump, int hose) override;
    void SendStatusRequest(std::string_view address) override;
    void setLineRate(int baud) override;

    bool failConnect = false;
    bool failPoll = false;
    // How a shift read answers (hose 0: the read by pump); it may throw. Unset, every read succeeds.
    std::function<bool(int pump, int hose)> shiftReadAnswer;

private:
    std::string name_;
    Journal& journal_;
    bool open_ = false;
};

class RecordingScreen final : public ForecourtScreen {
public:
    void ShowPumpStatus(const std::string& status, const std::string& text, int pump) override;
    void LogPumpMessage(int pump, const std::string& text) override;
    void AddDebugLine(const std::string& line) override { debugLines.push_back(line); }
    void ShowStatusCaption() override { ++captions; }
    void resetPollProgress() override { progress.push_back("reset"); }
    void stepPollProgress() override { progress.push_back("step"); }
    void SignalSoundEvent(int event) override { sounds.push_back(event); }
    void ShutDownPos() override { ++shutDowns; }

    std::map<int, std::string> statuses;  // pump: "status/text"
    std::vector<std::string> messages;
    std::vector<std::string> debugLines;
    std::vector<std::string> progress;
    std::vector<int> sounds;
    int captions = 0;
    int shutDowns = 0;
};

class RecordingSales final : public SaleHandOver {
public:
    bool ReadPumpSale(int pump) override;
    void CommitSale(int pump) override { calls.push_back("CommitSale(" + std::to_string(pump) + ")"); }
    void ResetPumpAfterSale(int pump, const std::string& reason) override
    {
        calls.push_back("Reset(" + std::to_string(pump) + "," + reason + ")");
    }

    bool saleReadable = true;
    std::vector<std::string> calls;
};

// Row values of PumpConf by field name; texts go in as written.
using Fields = std::map<std::string, std::string>;

class HostTest : public StationTest {
protected:
    HostTest();

    // Registers a fake for each driver and tag reader named; all others are "not built".
    void registerDrivers(std::initializer_list<PumpDriverId> drivers, std::initializer_list<TagReaderId> readers = {});
    // The host over this fixture's state, created on first use.
    TfrmMainProt& host();

    // Writes the fields into PumpConf row `pump` (every row has Region and CommaLit "1").
    void setPump(int pump, const Fields& fields);
    void setRowCount(const std::string& table, int rows);
    void writeProtoIni(const std::string& text);
    void writeTillSettings(const std::string& text);

    FakeDriver& driver(PumpDriverId id) { return *fakes.at(id); }

    TillSettings settings;
    PumpStates pumps;
    RecordingScreen screen;
    RecordingSales sales;
    ScriptedPrompter prompter;
    ManualClock clock;
    std::vector<std::string> errorLog;
    Journal journal;
    DriverRegistry registry;
    std::map<PumpDriverId, FakeDriver*> fakes;
    bool runPollThread = false;

private:
    std::unique_ptr<TfrmMainProt> host_;
};

// Hands every poll straight to the host, in the test's own thread.
class DirectHandOver final : public PollHandOver {
public:
    explicit DirectHandOver(TfrmMainProt& host, RecordingScreen& screen) : host_(host), screen_(screen) {}
    void pollPump(int pump) override { host_.PollPump(pump); }
    void resetProgress() override { screen_.resetPollProgress(); }
    void stepProgress() override { screen_.stepPollProgress(); }

private:
    TfrmMainProt& host_;
    RecordingScreen& screen_;
};

}  // namespace qem::testing
