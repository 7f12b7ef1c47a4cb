/*
 * Converts the chosen wall-clock time to UTC in the given zone and hands it to the setter, turning
 * any standard exception into a log line, an error box and a false result.
 */
#include "till/setup/clockset.h"

#include "platform/clock/setting/zonetime.h"

#include <exception>
#include <string>

namespace qem::till::setup {

bool setComputerClock(clock::LocalDateTime chosen, clock::setting::ClockSetter& setter, ui::Prompter& prompter,
                      const log::ErrorLog& errorLog, const QTimeZone& zone)
{
    try {
        setter.setUtc(clock::setting::utcOfLocal(chosen, zone));
        return true;
    } catch (const std::exception& error) {
        // Logging can throw too; its own catch keeps that from skipping the box.
        try {
            errorLog.WriteErrorLog("Error setting time - " + std::string(error.what()));
        } catch (const std::exception&) {
            // The box below still tells the technician.
        }
        prompter.error("Error setting time");
        return false;
    }
}

}  // namespace qem::till::setup
