/*
 * Reads how many debtor slips to print and how long to wait between them, and runs a caller's
 * print function that many times.
 */
#include "till/accounts/debtors/slipcopies.h"

#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem::till::accounts::debtors {

SlipCopies readSlipCopies()
{
    const settings::QemPosIniFile till = core::tillSettingsFile();
    return {till.read(settings::qempos::Main::DebtSlips),
            std::chrono::milliseconds(till.read(settings::qempos::Main::DebtSlipsDelay))};
}

void printCopies(const SlipCopies& slips, clock::Clock& clock, const std::function<void()>& printOne)
{
    // A setting of zero or less still prints one slip.
    const int copies = std::max(1, slips.copies);
    for (int copy = 1; copy <= copies; ++copy) {
        printOne();
        // Three copies make two pauses, with none after the last.
        if (copy < copies && slips.pause.count() > 0)
            clock.sleepFor(slips.pause);
    }
}

}  // namespace qem::till::accounts::debtors
