/*
 * Frees a pump that is stuck in a sale, without losing the sale. run turns the typed text into a
 * checked pump number, and clear logs the request, posts a waiting sale and goes on to
 * ResetPumpState only if the pump's file no longer shows one pending. That order matters because
 * the reset deletes the file the sale is read from. Failures of the log file or of the hose reset
 * do not stop the clear.
 */
#include "till/setup/pumpclear.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/text/convert.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace qem::till::setup {

namespace {

// Any value the drivers never report: the pump's dispenser type is asked again.
constexpr std::int32_t UnknownDispenserType = 255;

// An unreadable file counts as a pending sale, which makes clear stop and keep the file.
bool salePending(int pump)
{
    try {
        return domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::IdleToDisp);
    } catch (const std::exception&) {
        return true;  // a file that cannot be read may still hold the sale
    }
}

// The figure is only for the sale log, so an unreadable file gives 0.0 and does not hold up the
// clear.
double pendingLitres(int pump)
{
    try {
        return domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Liter);
    } catch (const std::exception&) {
        return 0.0;
    }
}

}  // namespace

PumpClear::PumpClear(PumpClearForecourt forecourt, ui::Prompter& prompter, const log::ErrorLog& errorLog,
                     const log::SaleLog& saleLog)
    : forecourt_(std::move(forecourt)), prompter_(prompter), errorLog_(errorLog), saleLog_(saleLog)
{
}

forecourt::pacing::Task<PumpClearOutcome> PumpClear::run()
{
    const auto entry = prompter_.input({" Reset Pump ", "Please type Pump number to be Reset", ""});
    if (!entry || entry->empty())
        co_return PumpClearOutcome::Cancelled;
    const auto pump = text::tryStrToInt(*entry);
    // The range is tested on the 64-bit value, before the cast to int below, so a huge entry
    // cannot wrap round into a valid pump number.
    if (!pump || *pump < 1 || *pump > static_cast<std::int64_t>(domain::pumpfile::MaxPumps)) {
        prompter_.error("There is no pump " + *entry + ". Please type a pump number from 1 to " +
                        std::to_string(domain::pumpfile::MaxPumps) + ".");
        co_return PumpClearOutcome::NotAPump;
    }
    co_return co_await clear(static_cast<int>(*pump));
}

forecourt::pacing::Task<PumpClearOutcome> PumpClear::clear(int pump)
{
    const std::string number = std::to_string(pump);
    note("Pump Cleared for Technical Menu Pump Nu : " + number);
    // The litres are taken now because the posting and the reset that follow may change or remove
    // the file they come from.
    saleLog_.WriteSaleLog(pump, "Pump Cleared for Technical Menu", 0.0, pendingLitres(pump), 0.0);

    if (forecourt_.sales.ReadPumpSale(pump)) {
        co_await forecourt_.sales.CommitSale(pump);
        // The file is read again after the commit: a flag that is still set means the sale was not
        // taken over, so nothing may be deleted.
        if (salePending(pump)) {
            note("Pump Not Cleared - sale not posted Pump Nu : " + number);
            prompter_.error("The sale on pump " + number +
                            " could not be posted.\n\rThe pump was not cleared; its sale is kept.");
            co_return PumpClearOutcome::SaleNotPosted;
        }
        forecourt_.screen.ShowPumpStatus(forecourt::DispenserState::Money, ">", pump);
    }
    forecourt_.pumps[pump].PumpDispenserType = UnknownDispenserType;
    co_await ResetPumpState(pump);
    co_return PumpClearOutcome::Cleared;
}

forecourt::pacing::Task<> PumpClear::ResetPumpState(int pump)
{
    // Both an empty driverOf and a null driver are accepted; the pump is then reset on the till's
    // side alone.
    if (forecourt::driverkit::PumpDriver* driver = forecourt_.driverOf ? forecourt_.driverOf(pump) : nullptr) {
        try {
            co_await driver->ResetHoses(pump);
        } catch (const std::exception&) {
            // The controller's hoses stay as they are; the till's side is cleared all the same.
        }
    }
    for (auto& done : forecourt_.pumps[pump].SaleStepDone)
        done = false;
    // With the error code, remove reports a failure without throwing, and a file that is already
    // gone is no error.
    std::error_code error;
    std::filesystem::remove(domain::pumpfile::PumpFile(pump).path(), error);
    note("Reset Pump Nu : " + std::to_string(pump));
}

void PumpClear::note(const std::string& line) const
{
    try {
        errorLog_.WriteErrorLog(line);
    } catch (const std::exception&) {
        // The clear goes on without its log line.
    }
}

}  // namespace qem::till::setup
