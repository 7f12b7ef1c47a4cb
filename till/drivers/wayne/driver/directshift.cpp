// The shift close's reading of a Wayne Dir or iGem pump: each hose's litre and money totalisers
// into Totalise, and a row of the totaliser history per reading.

#include "till/drivers/wayne/driver/waynedirect.h"

#include "domain/totes/totetables.h"
#include "till/drivers/wayne/readings.h"

#include <algorithm>
#include <exception>

namespace qem::till::drivers::wayne {

namespace {

// Caps both the reading loop and the final check, so a pump whose PumpHoseCount is above 3 is
// judged on hoses 1 to 3 alone.
constexpr int shiftHoses = 3;

}  // namespace

// The HoseTotesRead flags outlive the call, which lets a repeated call ask just for what is still
// missing. With two hoses, hose 1 read and hose 2 silent, this returns false; the next call skips
// hose 1 and asks hose 2 again.
forecourt::pacing::Task<bool> WayneDirectDriver::ReadShiftTotalisers(int pump)
{
    auto& state = context_.pumps[pump];
    if (!LinePump::of(pump))
        co_return false;
    const auto turn = co_await line_.turn();
    if (const auto port = interfacePortOfPump(context_, pump))
        line_.connect(*port);
    if (!line_.isOpen()) {
        voice_.saleLog(pump, port_.shiftFailureLine, 0, 0, 0);
        co_return false;
    }
    try {
        for (int hose = 1; hose <= shiftHoses; ++hose) {
            if (state.HoseTotesRead[hose])
                continue;
            if (hose <= state.PumpHoseCount)
                co_await readShiftHose(pump, hose);
            // Reached for unflagged hose numbers above PumpHoseCount too, so a one-hose pump still
            // gets the pause for hoses 2 and 3.
            co_await line_.pause(wait::AfterShiftHose);
        }
    } catch (const std::exception&) {
        // An exception ends the loop but not the method: the line is still closed, and hoses
        // flagged before it keep their flags.
        voice_.saleLog(pump, port_.shiftFailureLine, 0, 0, 0);
    }
    line_.close();
    bool allRead = true;
    for (int hose = 1; hose <= std::min(state.PumpHoseCount, shiftHoses); ++hose)
        allRead = allRead && state.HoseTotesRead[hose];
    co_return allRead;
}

forecourt::pacing::Task<> WayneDirectDriver::readShiftHose(int pump, int hose)
{
    auto& state = context_.pumps[pump];
    if (!domain::totes::hasTotaliseRow(pump)) {
        voice_.errorLogOnce("wayne totalise " + std::to_string(pump),
                            "Pump " + std::to_string(pump) + " has no Totalise row - its totalisers are not read");
        co_return;
    }
    // Both dereferences rest on the caller, which has refused pumps without a line address and
    // passes hose numbers from 1 to 3.
    const LinePump onLine = *LinePump::of(pump);
    const LineHose onHose = *LineHose::of(hose);
    const Family family = familyOf(pump);
    const auto litres =
        co_await line_.readTotaliser(onLine, onHose, family, Totaliser::Litres, wait::DirectTotaliser, true);
    if (!litres) {
        // No reading, nothing stored and the hose is tried again in the next pass.
        if (litres.reason() == Reject::NotDigits)
            voice_.errorLog("Code - 219 - Update Problem");
        voice_.pumpMessage(pump, "Hose " + std::to_string(hose) + " litre totaliser not read: " +
                                     std::string(describe(litres.reason())));
        co_return;
    }
    // Set on the litres alone, so a money totaliser that fails below does not bring the hose back
    // for another reading.
    state.HoseTotesRead[hose] = true;
    const auto money =
        co_await line_.readTotaliser(onLine, onHose, family, Totaliser::Money, wait::DirectTotaliser, true);
    const std::optional<text::Currency> moneyRead =
        money ? std::optional<text::Currency>(totaliserMoney(*money)) : std::nullopt;
    if (!money)
        voice_.pumpMessage(pump, "Hose " + std::to_string(hose) + " money totaliser not read: " +
                                     std::string(describe(money.reason())));
    try {
        domain::totes::storeClosingReading(pump, hose, totaliserLitres(*litres), moneyRead);
    } catch (const std::exception&) {
        voice_.errorLog("Code - 219 - Update Problem");
    }
    const forecourt::driverkit::ShiftCloseStamp& close = context_.ShiftClose;
    // Runs even when the store above threw. A missing money reading goes into the row as a default
    // Currency, whereas storeClosingReading is given an empty optional.
    WriteToteHist(domain::totes::ToteHistRow{close.Period, close.Shift, pump, hose, totaliserLitres(*litres),
                                      moneyRead.value_or(text::Currency())},
                  context_.writeErrorLog);
}

}  // namespace qem::till::drivers::wayne
