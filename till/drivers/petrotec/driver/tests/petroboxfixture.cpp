/*
 * Runs the real driver against a simulated box joined to it by a looped line whose bytes are
 * recorded. A test adds its pumps, connects, then lets time pass through runUntil, which turns the
 * Qt event loop until a condition holds; afterwards it reads the recorded bytes back, raw or as
 * frames.
 */
#include "till/drivers/petrotec/driver/tests/petroboxfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/petrotec/framereader.h"

#include <QCoreApplication>

#include <algorithm>

namespace qem::till::drivers::petrotec {

PetroBoxTest::PetroBoxTest()
    : DriverContextParts(clock, pacer, testing::simulators::common::loopLines(box, clock, wire))
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
}

testing::simulators::petrotec::BoxPump& PetroBoxTest::addPump(int pump, text::Currency price,
                                                              testing::simulators::petrotec::PumpCounting counting)
{
    auto& simulated = box.addPump(pump, counting);
    for (int hose = 1; hose <= 4; ++hose)
        config.HoseTank[pump][hose] = 1;
    // All pumps share tank 1 and grade 1, so adding a second pump at another price changes the
    // first one's price too.
    config.TankGrade[1] = 1;
    config.GradePrice[1][1] = price;
    pumps[pump].PumpRegion = counting.region;
    pumps[pump].PumpCommaLit = counting.commaLit;
    return simulated;
}

void PetroBoxTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

TFrmPetroTecMuliplexer& PetroBoxTest::connect(PetroTecSettings settings)
{
    // A second connect destroys the earlier driver and starts with fresh state, as after a
    // restart.
    driver.emplace(context, settings);
    driver->Connect(BoxPort);
    return *driver;
}

bool PetroBoxTest::runUntil(const std::function<bool()>& done, std::chrono::milliseconds most)
{
    const auto until = clock.now() + most;
    while (!done()) {
        // The condition is tested before the limit, so one that already holds succeeds even with
        // no time allowed.
        if (clock.now() >= until)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void PetroBoxTest::runFor(std::chrono::milliseconds span)
{
    const auto until = clock.now() + span;
    // The doubled limit is never the one that ends the wait: for 100 ms the condition holds at
    // 100, well before 200.
    runUntil([&] { return clock.now() >= until; }, span + span);
}

void PetroBoxTest::poll(int pump)
{
    auto task = driver->Poll(pump);
    ASSERT_TRUE(runUntil([&] { return task.done(); }));
}

std::string PetroBoxTest::sentByTill() const
{
    std::string bytes;
    for (const auto& byte : wire)
        if (byte.way == testing::simulators::common::WireByte::Sent)
            bytes.push_back(static_cast<char>(byte.byte));
    return bytes;
}

std::vector<std::string> PetroBoxTest::tillFrames() const
{
    FrameReader reader;
    std::vector<std::string> frames;
    for (const auto& item : reader.read(sentByTill()))
        if (item.kind == LineItem::Kind::Frame)
            frames.push_back(item.bytes);
    return frames;
}
}  // namespace qem::till::drivers::petrotec
