/*
 * Backs the host tests with fake pump drivers that write each request into a journal as text
 * instead of touching a port. Registering drivers only stores a factory; building a host runs it,
 * and the family object it makes creates the fakes, then answers which driver polls a protocol
 * code and which one opens an interface kind. The fakes, the journal and the test share one
 * fixture, so a test can steer a driver and read back what it was asked. Drivers must therefore be
 * registered before the host is built, and table rows and settings files written before the host
 * reads them.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/files.h"

#include <array>
#include <optional>
#include <set>

namespace qem::till::forecourt::host::testing {

namespace {

using namespace std::chrono_literals;
using D = FakeDriverId;

// How the makers' families poll the thirteen protocol codes. The Wayne Direct and M70 drivers
// may share one port: polling one closes the other first, except that "WayneM70D" leaves the
// Wayne Direct port open.
struct FakeCodeRule {
    // Each code has one row, but a driver may have several: codes 6 and 7 both poll WayneM70, and
    // only 6 closes WayneDirect first.
    int code;
    D driver;
    bool connectBeforePoll;
    std::optional<D> closeBeforePoll;
    std::chrono::milliseconds pauseAfterPoll;
};

// Keep the 13 in step with the rows. With fewer rows the rest would be zero-filled, and code 0
// would then map to TokheimA, the first enumerator.
constexpr std::array<FakeCodeRule, 13> fakeCodeRules{{
    {1, D::TokheimA, false, std::nullopt, 0ms},
    {2, D::TokheimB, false, std::nullopt, 0ms},
    {3, D::Gilbarco, true, std::nullopt, 0ms},
    {4, D::AgwSpd, true, std::nullopt, 0ms},
    {5, D::WayneDirect, true, D::WayneM70, 0ms},
    {6, D::WayneM70, true, D::WayneDirect, 0ms},
    {7, D::WayneM70, true, std::nullopt, 0ms},
    {8, D::PetroTec, false, std::nullopt, 80ms},
    {9, D::WayneDirect, true, D::WayneM70, 0ms},
    {10, D::AgwSpd17, true, std::nullopt, 0ms},
    {11, D::WayneDirectB, true, D::WayneM70, 0ms},
    {12, D::WayneDirectB, true, D::WayneM70, 0ms},
    {13, D::GilbarcoB, true, std::nullopt, 0ms},
}};

bool isFakeLoopRate(int rate) { return rate == 5487 || rate == 5587 || rate == 5687 || rate == 5787; }

// Stands in for all makers at once, limited to the drivers in `built`. It owns the fakes; the
// fixture's map holds bare pointers to them, which are valid only as long as this object lives.
class FakeFamilies final : public driverkit::DriverFamily {
public:
    // Makes the fakes of `built`, each also noted in `fakes` for the test to reach.
    FakeFamilies(const std::set<D>& built, Journal& journal, std::map<D, FakeDriver*>& fakes, const PumpStates& pumps,
                 const core::settings::TillSettings& settings)
        : pumps_(pumps), settings_(settings)
    {
        // A second host over the same fixture makes a fresh set of fakes and overwrites the
        // entries in `fakes`, so the test then reaches the newest ones.
        for (const auto id : built) {
            owned_.push_back(std::make_unique<FakeDriver>(std::string(fakeName(id)), journal));
            drivers_[id] = fakes[id] = owned_.back().get();
        }
    }

    // Gives nullopt when the code has no row or its driver is not built. With both Wayne drivers
    // built, code 5 yields WayneDirect, connected before the poll, with WayneM70 to close; without
    // WayneM70 the close list stays empty.
    std::optional<driverkit::PumpPolling> polling(int code) override
    {
        for (const auto& rule : fakeCodeRules) {
            if (rule.code != code || !built(rule.driver))
                continue;
            driverkit::PumpPolling polling;
            polling.driver = drivers_.at(rule.driver);
            polling.connectBeforePoll = rule.connectBeforePoll;
            polling.pauseAfterPoll = rule.pauseAfterPoll;
            if (rule.closeBeforePoll && built(*rule.closeBeforePoll))
                polling.closeBeforePoll.push_back(drivers_.at(*rule.closeBeforePoll));
            // The hook is attached only when loop B is built, because askLoopB looks it up with
            // at(), which throws for a missing driver. It captures `this`, so the returned polling
            // must not be used after this family is gone.
            if (rule.driver == D::TokheimA && built(D::TokheimB))
                polling.beforePoll = [this](int pump) { return askLoopB(pump); };
            return polling;
        }
        return std::nullopt;
    }

    // True means a driver took the interface; false covers an unknown kind, a driver that is not
    // built and an unusable selector. A port that fails to open is neither: the exception from
    // Connect passes through to the caller.
    bool openInterface(const driverkit::InterfaceOpening& opening) override
    {
        const std::map<std::string_view, D> connects{
            {"Tokheim Direct A", D::TokheimA},       {"Tokheim Direct B", D::TokheimB},
            {"Gilbarco-Single Loop", D::Gilbarco},   {"PetroTec Multiplexer", D::PetroTec},
            {"Tagging - Qem", D::QemTagging},        {"Tagging IMD - Scan", D::IMDTag},
            {"Tagging - QemPos", D::MivoTag},
        };
        if (const auto found = connects.find(opening.kind); found != connects.end())
            return connect(found->second, opening.port);
        // The kind names two loops, so the selector decides: 1 connects Gilbarco, 2 connects
        // AgwSpd, and any other value returns false before anything is connected.
        if (opening.kind == "Gilbarco/AGW - SPD/MPD")
            return opening.selector == 1 ? connect(D::Gilbarco, opening.port)
                                         : opening.selector == 2 && connect(D::AgwSpd, opening.port);
        // These two kinds do not call Connect here; at most the line rate is set. A rate of 5487
        // is journalled as setLineRate(5487), while 9600 leaves the journal untouched and still
        // returns true.
        if (opening.kind == "Gilbarco" || opening.kind == "GilbarcoB") {
            const D loop = opening.kind == "Gilbarco" ? D::Gilbarco : D::GilbarcoB;
            if (!built(loop))
                return false;
            if (isFakeLoopRate(opening.lineRate))
                drivers_.at(loop)->setLineRate(opening.lineRate);
            return true;
        }
        return false;
    }

private:
    bool built(D id) const { return drivers_.contains(id); }

    bool connect(D id, int port)
    {
        if (!built(id))
            return false;
        drivers_.at(id)->Connect(port);
        return true;
    }

    // The Tokheim A poll of pumps 5 and 11 also asks loop B for its status, when loop B serves
    // pumps from 17 on.
    pacing::Task<> askLoopB(int pump)
    {
        constexpr int tokheimBCode = 2;
        // The count is tested before pumps_[17] is read. With PumpCount 20 and pump 17 on code 2,
        // polling pump 5 sends the request and polling pump 6 does not; the protocols of pumps 18
        // and up play no part.
        if ((pump == 5 || pump == 11) && settings_.PumpCount > 16 && pumps_[17].PumpProtocol == tokheimBCode)
            co_await drivers_.at(D::TokheimB)->SendStatusRequest("F0");
    }

    // Held by unique_ptr so that the addresses given out stay the same when the vector grows.
    std::vector<std::unique_ptr<FakeDriver>> owned_;
    std::map<D, FakeDriver*> drivers_;
    // References, so a pump count or protocol changed after the host is built is seen at the next
    // poll.
    const PumpStates& pumps_;
    const core::settings::TillSettings& settings_;
};

}  // namespace

// These names begin the journal lines, and tests compare them letter for letter, uneven capitals
// and spelling included. Changing one breaks the expected journals.
std::string_view fakeName(FakeDriverId id)
{
    switch (id) {
    case D::TokheimA: return "TFrmTokA";
    case D::TokheimB: return "TfrmTokB";
    case D::Gilbarco: return "TfrmGilProt";
    case D::GilbarcoB: return "TfrmGilProtB";
    case D::AgwSpd: return "TfrmAgwSpd";
    case D::AgwSpd17: return "TfrmAgwSpd17";
    case D::WayneDirect: return "TfrmWayneDirect";
    case D::WayneDirectB: return "TfrmWayneDirectB";
    case D::WayneM70: return "TfrmWayneM70";
    case D::PetroTec: return "TFrmPetroTecMuliplexer";
    case D::QemTagging: return "TFrmQemTagging";
    case D::IMDTag: return "TfrmIMDTag";
    case D::MivoTag: return "TfrmMivoTag";
    }
    return "?";
}

void FakeDriver::Connect(int port)
{
    // Written before the failure check, so a refused attempt still shows in the journal while
    // open_ keeps its old value.
    journal_.push_back(name_ + ".Connect(" + std::to_string(port) + ")");
    if (failConnect)
        throw std::runtime_error("port will not open");
    open_ = true;
}

void FakeDriver::ClosePort()
{
    journal_.push_back(name_ + ".ClosePort");
    open_ = false;
}

pacing::Task<> FakeDriver::Poll(int pump)
{
    journal_.push_back(name_ + ".Poll(" + std::to_string(pump) + ")");
    if (failPoll)
        throw std::runtime_error("no answer");
    co_return;
}

pacing::Task<bool> FakeDriver::ReadShiftTotalisers(int pump)
{
    journal_.push_back(name_ + ".ReadShiftTotalisers(" + std::to_string(pump) + ")");
    // The unset case is tested first because calling an empty std::function throws
    // std::bad_function_call.
    co_return !shiftReadAnswer || shiftReadAnswer(pump, 0);
}

pacing::Task<bool> FakeDriver::ReadHoseShiftTotalisers(int pump, int hose)
{
    journal_.push_back(name_ + ".ReadHoseShiftTotalisers(" + std::to_string(pump) + "," + std::to_string(hose) + ")");
    co_return !shiftReadAnswer || shiftReadAnswer(pump, hose);
}

pacing::Task<std::string> FakeDriver::ReadTag(int pump)
{
    journal_.push_back(name_ + ".ReadTag(" + std::to_string(pump) + ")");
    co_return tagOnLoop;
}

pacing::Task<> FakeDriver::SendStatusRequest(std::string_view address)
{
    journal_.push_back(name_ + ".SendStatusRequest(" + std::string(address) + ")");
    co_return;
}

void FakeDriver::setLineRate(int baud)
{
    journal_.push_back(name_ + ".setLineRate(" + std::to_string(baud) + ")");
}

HostTest::HostTest()
{
    tables::CreateConfigData();
    tables::CreatePumpConfig();
    tables::CreateGrade();
    tables::CreateTankConfig();
    // One commit for all rows keeps each test's set-up short.
    qem::db::Transaction transaction({qem::db::Database::fromAlias("ConfigData")});
    qem::db::Table table("ConfigData", "PumpConf");
    table.open();
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        // Start-up stops with "Country Code Not Setup" when a pump's Region is blank, so the rows
        // get a value here and a test blanks one to provoke that error.
        table.fieldByName(field::PumpConf::Region).setAsString("1");
        table.fieldByName(field::PumpConf::CommaLit).setAsString("1");
        table.post();
    }
    table.close();
    transaction.commit();
}

// The ids are copied into a set that the factory keeps, since the array behind an initializer_list
// does not outlive the call. Until a host has been built `fakes` is empty, and driver() throws
// std::out_of_range.
void HostTest::registerDrivers(std::initializer_list<FakeDriverId> drivers)
{
    const std::set<FakeDriverId> built(drivers);
    registry.addFamily([this, built](driverkit::DriverContext&) {
        return std::make_unique<FakeFamilies>(built, journal, fakes, pumps, settings);
    });
}

// pollPacer is followed at the moment of the call, so a test that wants another pacer must set it
// before the host is made.
HostEnvironment HostTest::environment(clock::Clock& threadClock, bool runThread)
{
    return HostEnvironment{.settings = settings,
                           .pumps = pumps,
                           .sales = sales,
                           .screen = screen,
                           .prompter = prompter,
                           .clock = threadClock,
                           .pacer = *pollPacer,
                           .links = links,
                           .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                           .runPollThread = runThread,
                           .tagScreen = tagScreen,
                           .clearSaleAttendant = clearSaleAttendant,
                           .vehicleIdentified = vehicleIdentified};
}

// The environment is put together on the first call only. Changing runPollThread, tagScreen or
// pollPacer after that has no effect on this host.
TfrmMainProt& HostTest::host()
{
    if (!host_)
        host_ = std::make_unique<TfrmMainProt>(environment(clock, runPollThread), registry, tagReaders);
    return *host_;
}

void HostTest::setPump(int pump, const Fields& fields)
{
    qem::db::Table table("ConfigData", "PumpConf");
    table.open();
    // Pump numbers double as record numbers, counted from 1. Fields that are not named keep their
    // present text.
    table.setRecNo(pump);
    table.edit();
    for (const auto& [name, value] : fields)
        table.fieldByName(name).setAsString(value);
    table.post();
    table.close();
}

void HostTest::setRowCount(const std::string& name, int rows)
{
    qem::db::Table table("ConfigData", name);
    table.open();
    table.last();
    // Rows go from the end, so the lower pump numbers keep their places. It can only shrink a
    // table: asking for more rows than there are changes nothing.
    while (table.recordCount() > rows)
        table.deleteRecord();
    table.close();
}

void HostTest::writeProtoIni(const std::string& text)
{
    station.writeFile("Proto.Ini", text);
}

void HostTest::writeTillSettings(const std::string& text)
{
    station.writeFile("C:\\QemPos\\QemPos.Ini", text);
}

}  // namespace qem::till::forecourt::host::testing
