#pragma once
// What follows a drop's or payout's commit: the money has left the drawer, so a slip that does
// not print, or a later step that fails, is logged (and the slip told to the cashier) while the
// booking stands.

#include "domain/printing/printframe.h"
#include "till/shift/cash/cashofficeservices.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::cash {

// One line to Error.Log; a log that cannot be written holds up nothing.
void logFailure(const CashOfficeServices& services, const std::string& line);

// Prints the slip; `booking` names it for the cashier ("Cash drop 3"). True when it printed.
bool printRecordedSlip(CashOfficeServices& services, const domain::printing::PrintJob& job,
                       const std::vector<std::string>& lines, std::string_view booking);

// Runs a step that follows a booking's commit; a failure is logged and the booking stands.
template <typename Step>
void afterCommit(const CashOfficeServices& services, std::string_view step, Step run)
{
    try {
        run();
    } catch (const std::exception& failure) {
        logFailure(services, std::string(step) + ": " + failure.what());
    }
}

}  // namespace qem::till::shift::cash
