/*
 * Handles what goes wrong once a booking is recorded, by logging it and, for a slip, warning the
 * cashier. A failed print comes back as false, not as an exception.
 */
#include "till/shift/cash/bookingnotices.h"

#include "platform/log/logfile.h"
#include "platform/ui/messagetext.h"

#include <string>

namespace qem::till::shift::cash {

void logFailure(const CashOfficeServices& services, const std::string& line)
{
    // Only LogError is swallowed; any other exception still reaches the caller.
    try {
        services.errorLog.WriteErrorLog(line);
    } catch (const log::LogError&) {
        // The cashier hears of it all the same; a log that cannot be written holds up nothing.
    }
}

bool printRecordedSlip(CashOfficeServices& services, const domain::printing::PrintJob& job,
                       const std::vector<std::string>& lines, std::string_view booking)
{
    // Stays false when print throws, so both kinds of failure share the path below. A throw
    // therefore logs two lines: the cause, then the missing slip.
    bool printed = false;
    try {
        printed = domain::printing::PrintFrame(services.printer, services.drawer).print(job, lines);
    } catch (const std::exception& failure) {
        logFailure(services, std::string(booking) + " slip: " + failure.what());
    }
    if (printed)
        return true;
    logFailure(services, std::string(booking) + " is recorded but its slip did not print");
    services.prompter.warning(ui::joinLines(
        {std::string(booking) + " is recorded, but its slip did not print.", "Please check the printer."}));
    return false;
}

}  // namespace qem::till::shift::cash
