/*
 * Asks the gauge program for a reading by setting a flag in a shared ini file, then looks at that
 * flag from a coroutine until it is cleared or the looks run out.
 */
#include "till/setup/tankgauge.h"

#include "common/settings/gaugewatchini.h"

#include <cstdint>

namespace qem::till::setup {

void GaugeWatchFile::requestReading() { settings::GaugeWatchIniFile().write(settings::gaugewatch::Main::DoCall, 1); }

bool GaugeWatchFile::readingPending() const
{
    return settings::GaugeWatchIniFile().read(settings::gaugewatch::Main::DoCall) != 0;
}

forecourt::pacing::Task<bool> ReadElectronicTankLevels(GaugeMailbox& mailbox, forecourt::pacing::Pacer& pacer,
                                                       log::ErrorLogWriter writeErrorLog,
                                                       std::function<void()> checked)
{
    mailbox.requestReading();
    // 30 s at 500 ms apart gives 60 looks.
    const auto checks = GaugeAnswerLimit / GaugeCheckInterval;
    for (std::int64_t check = 0; check < checks; ++check) {
        co_await pacer.pause(GaugeCheckInterval);
        // Told before the answer is examined, so the look that ends the wait counts too; an empty
        // function is skipped.
        if (checked)
            checked();
        if (!mailbox.readingPending())
            co_return true;
    }
    writeErrorLog("Reading Electronic Tank Levels: the tank gauge did not answer within 30 seconds; the tank "
                  "readings are those of an earlier reading");
    co_return false;
}

}  // namespace qem::till::setup
