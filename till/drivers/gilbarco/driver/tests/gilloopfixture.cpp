#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "tables/files.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/pumpfile.h"

namespace qem::gilbarco {

void ServingClock::sleepFor(std::chrono::milliseconds duration)
{
    manual.sleepFor(duration);
    // The driver pauses 20 ms or more after every byte it sends, so only those pauses wait
    // (bounded) for the pty to hand the byte across; shorter ones take what is there.
    constexpr std::chrono::milliseconds afterSending{20};
    const std::string written =
        duration >= afterSending ? line_.readFromComponent(1, afterSending) : line_.drainFromComponent();
    if (written.empty())
        return;
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    wire.insert(wire.end(), bytes.begin(), bytes.end());
    const Bytes back = loop_.exchange(bytes);
    line_.sendToComponent(std::string(back.begin(), back.end()));
}

GilLoopTest::GilLoopTest()
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
}

testing::gilbarco::SimulatedPump& GilLoopTest::addPump(int pump, Currency price, bool newFormat)
{
    auto& simulated = loop.addPump(pump, newFormat);
    simulated.setPrice(price);
    config.HoseTank[pump][1] = 1;
    config.TankGrade[1] = 1;
    config.GradePrice[1][1] = price;
    PumpFile(pump).apply(PumpFileChanges().set(pumpkeys::GilbarcoNew, newFormat).set(pumpkeys::SaleOK, true));
    return simulated;
}

void GilLoopTest::writeTillSettings(const std::string& text)
{
    station.writeFile(TillSettingsPath, text);
}

long GilLoopTest::errorsWith(const std::string& text) const
{
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

long GilLoopTest::pausesOf(std::chrono::milliseconds duration) const
{
    const auto pauses = clock.manual.sleeps();
    return std::count(pauses.begin(), pauses.end(), duration);
}

}  // namespace qem::gilbarco
