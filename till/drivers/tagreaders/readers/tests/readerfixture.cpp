/*
 * Gives the reader tests their database rows, their settings file and their view of the serial
 * line. Reads and clears run to completion inside one call, because the clock serves the simulated
 * reader during each pause instead of sleeping. The bytes sent and the pauses made pile up in the
 * clock, and two marks in the fixture remember how much of each a test has already seen.
 */
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace qem::till::drivers::tagreaders {

// The clock and pacer can be passed on here because ServedReaderLine comes before
// DriverContextParts in the list of base classes and so is built first.
ReaderTest::ReaderTest(testing::simulators::common::SimulatedLoop& simulator, std::chrono::milliseconds serveThreshold)
    : ServedReaderLine(simulator, serveThreshold), DriverContextParts(clock, pacer)
{
    tables::CreateConfigData();
    tables::CreatePumpConfig();
}

void ReaderTest::setPumpConf(int pump, int tag, int head)
{
    db::Table pumpConf("ConfigData", "PumpConf");
    pumpConf.open();
    // The row must already exist, as this edits and never adds. A failed ASSERT leaves only this
    // helper, so the test itself goes on.
    ASSERT_TRUE(pumpConf.findKey({pump}));
    pumpConf.edit();
    pumpConf.fieldByName(field::PumpConf::Tag).setValue(db::Value(tag));
    pumpConf.fieldByName(field::PumpConf::Head).setValue(db::Value(head));
    pumpConf.post();
    pumpConf.close();
}

void ReaderTest::removePumpConf(int pump)
{
    db::Table pumpConf("ConfigData", "PumpConf");
    pumpConf.open();
    ASSERT_TRUE(pumpConf.findKey({pump}));
    pumpConf.deleteRecord();
    pumpConf.close();
}

void ReaderTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

std::string ReaderTest::read(forecourt::driverkit::TagReader& reader, int pump)
{
    forecourt::pacing::Task<std::string> task = reader.ReadTag(pump);
    // A task that is not done would mean that the reader waited on something other than the pacer.
    // This is EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(task.done());
    return task.result();
}

void ReaderTest::clear(forecourt::driverkit::TagReader& reader, int pump)
{
    forecourt::pacing::Task<> task = reader.ClearNumber(pump);
    EXPECT_TRUE(task.done());
    task.result();
}

std::string ReaderTest::lineSettings() const
{
    // termios2 holds the rate as a plain number, so a rate without a B constant of its own can be
    // reported too.
    termios2 line{};
    if (::ioctl(device.slaveDescriptor(), TCGETS2, &line) != 0)
        return "unreadable";
    const tcflag_t size = line.c_cflag & CSIZE;
    const int dataBits = size == CS8 ? 8 : size == CS7 ? 7 : size == CS6 ? 6 : 5;
    // PARODD has a meaning only while PARENB is set, so parity being on is tested first.
    const char parity = !(line.c_cflag & PARENB) ? 'N' : (line.c_cflag & PARODD) ? 'O' : 'E';
    return std::to_string(line.c_ospeed) + " " + std::to_string(dataBits) + parity +
           ((line.c_cflag & CSTOPB) ? "2" : "1");
}

Bytes ReaderTest::sentSince()
{
    // Bytes written after the reader's last pause have not been collected yet. Without this call
    // they would be missing here and turn up in the next result.
    clock.serveLastBytes();
    const Bytes sent(clock.wire.begin() + static_cast<std::ptrdiff_t>(wireSeen_), clock.wire.end());
    wireSeen_ = clock.wire.size();
    return sent;
}

std::vector<long> ReaderTest::pausesSince()
{
    const auto pauses = clock.manual.sleeps();
    std::vector<long> since;
    for (std::size_t at = pausesSeen_; at < pauses.size(); ++at) since.push_back(static_cast<long>(pauses[at].count()));
    pausesSeen_ = pauses.size();
    return since;
}

}  // namespace qem::till::drivers::tagreaders
