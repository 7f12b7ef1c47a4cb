#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/files.h"

namespace qem::testing {

void FakeDriver::Connect(int port)
{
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

void FakeDriver::Poll(int pump)
{
    journal_.push_back(name_ + ".Poll(" + std::to_string(pump) + ")");
    if (failPoll)
        throw std::runtime_error("no answer");
}

bool FakeDriver::ReadShiftTotalisers(int pump)
{
    journal_.push_back(name_ + ".ReadShiftTotalisers(" + std::to_string(pump) + ")");
    return !shiftReadAnswer || shiftReadAnswer(pump, 0);
}

bool FakeDriver::ReadHoseShiftTotalisers(int pump, int hose)
{
    journal_.push_back(name_ + ".ReadHoseShiftTotalisers(" + std::to_string(pump) + "," + std::to_string(hose) + ")");
    return !shiftReadAnswer || shiftReadAnswer(pump, hose);
}

void FakeDriver::SendStatusRequest(std::string_view address)
{
    journal_.push_back(name_ + ".SendStatusRequest(" + std::string(address) + ")");
}

void FakeDriver::setLineRate(int baud)
{
    journal_.push_back(name_ + ".setLineRate(" + std::to_string(baud) + ")");
}

void RecordingScreen::ShowPumpStatus(const std::string& status, const std::string& text, int pump)
{
    statuses[pump] = status + "/" + text;
}

void RecordingScreen::LogPumpMessage(int pump, const std::string& text)
{
    messages.push_back(std::to_string(pump) + ": " + text);
}

bool RecordingSales::ReadPumpSale(int pump)
{
    calls.push_back("ReadPumpSale(" + std::to_string(pump) + ")");
    return saleReadable;
}

HostTest::HostTest()
{
    tables::CreateConfigData();
    tables::CreatePumpConfig();
    tables::CreateGrade();
    tables::CreateTankConfig();
    // One commit for all rows keeps each test's set-up short.
    db::Transaction transaction({db::Database::fromAlias("ConfigData")});
    db::Table table("ConfigData", "PumpConf");
    table.open();
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.fieldByName("Region").setAsString("1");
        table.fieldByName("CommaLit").setAsString("1");
        table.post();
    }
    table.close();
    transaction.commit();
}

void HostTest::registerDrivers(std::initializer_list<PumpDriverId> drivers, std::initializer_list<TagReaderId> readers)
{
    for (const auto id : drivers)
        registry.addPumpDriver(id, [this, id](DriverContext&) {
            auto fake = std::make_unique<FakeDriver>(std::string(driverName(id)), journal);
            fakes[id] = fake.get();
            return fake;
        });
    for (const auto id : readers)
        registry.addTagReader(id, [this, id](DriverContext&) {
            return std::make_unique<FakeDriver>(std::string(driverName(id)), journal);
        });
}

TfrmMainProt& HostTest::host()
{
    if (!host_)
        host_ = std::make_unique<TfrmMainProt>(
            HostEnvironment{settings, pumps, sales, screen, prompter, clock,
                            [this](const std::string& line) { errorLog.push_back(line); }, runPollThread},
            registry);
    return *host_;
}

void HostTest::setPump(int pump, const Fields& fields)
{
    db::Table table("ConfigData", "PumpConf");
    table.open();
    table.setRecNo(pump);
    table.edit();
    for (const auto& [name, value] : fields)
        table.fieldByName(name).setAsString(value);
    table.post();
    table.close();
}

void HostTest::setRowCount(const std::string& name, int rows)
{
    db::Table table("ConfigData", name);
    table.open();
    table.last();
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

}  // namespace qem::testing
