#include "till/setup/tankgauge.h"

#include "platform/ini/inifile.h"

#include <cstdint>

namespace qem::setup {

namespace {

// The gauge program's own file, which has no catalogue.
constexpr std::string_view GaugeWatchName = "QemGaugeWatch.Ini";
constexpr std::string_view GaugeSection = "Main";
constexpr std::string_view DoCall = "DoCall";

}  // namespace

void GaugeWatchFile::requestReading() { IniFile(GaugeWatchName).writeInteger(GaugeSection, DoCall, 1); }

bool GaugeWatchFile::readingPending() const { return IniFile(GaugeWatchName).readInteger(GaugeSection, DoCall) != 0; }

Task<bool> ReadElectronicTankLevels(GaugeMailbox& mailbox, Pacer& pacer, ErrorLogWriter writeErrorLog,
                                    std::function<void()> checked)
{
    mailbox.requestReading();
    const auto checks = GaugeAnswerLimit / GaugeCheckInterval;
    for (std::int64_t check = 0; check < checks; ++check) {
        co_await pacer.pause(GaugeCheckInterval);
        if (checked)
            checked();
        if (!mailbox.readingPending())
            co_return true;
    }
    writeErrorLog("Reading Electronic Tank Levels: the tank gauge did not answer within 30 seconds; the tank "
                  "readings are those of an earlier reading");
    co_return false;
}

}  // namespace qem::setup
