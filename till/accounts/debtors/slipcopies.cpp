#include "till/accounts/debtors/slipcopies.h"

#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem::debtors {

SlipCopies readSlipCopies()
{
    const QemPosIniFile till = tillSettingsFile();
    return {till.read(qempos::Main::DebtSlips), std::chrono::milliseconds(till.read(qempos::Main::DebtSlipsDelay))};
}

void printCopies(const SlipCopies& slips, Clock& clock, const std::function<void()>& printOne)
{
    const int copies = std::max(1, slips.copies);
    for (int copy = 1; copy <= copies; ++copy) {
        printOne();
        if (copy < copies && slips.pause.count() > 0)
            clock.sleepFor(slips.pause);
    }
}

}  // namespace qem::debtors
