#pragma once
// What the cashier and Error.Log hear of a drop or payout that did not go through whole: a
// booking that could not be recorded (nothing of it was), or a recorded booking whose slip did
// not print (the booking stands).

#include "till/shift/cash/cashofficeservices.h"
#include "till/shift/cash/slipprinter.h"

#include <exception>
#include <string>
#include <string_view>

namespace qem::till::cash {

// One line to Error.Log; a log that cannot be written holds up nothing.
void logFailure(const CashOfficeServices& services, const std::string& line);

// `booking` names it for the cashier: "The cash drop", "The payout".
void noteUnrecorded(const CashOfficeServices& services, std::string_view booking, const std::exception& failure);

// Prints the slip after the booking's commit. True when it printed.
bool printRecordedSlip(CashOfficeServices& services, const Slip& slip, std::string_view booking);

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

}  // namespace qem::till::cash
