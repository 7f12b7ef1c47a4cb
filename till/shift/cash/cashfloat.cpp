/*
 * Shows the cash float and replaces it in the till's settings once the typed text has passed as an
 * amount.
 */
#include "till/shift/cash/cashfloat.h"

#include "platform/text/convert.h"
#include "till/core/sale/cashdroplimit.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/cash/amounttext.h"

namespace qem::till::shift::cash {

std::string CashFloat::oldFloatText() { return currencyAmount(core::sale::cashFloat(), " "); }

bool CashFloat::BitBtn2Click(std::string_view text)
{
    const auto amount = text::tryStrToCurr(text);
    if (!amount || *amount < text::Currency{}) {
        prompter_.error(NotAnAmount);
        return false;
    }
    // The typed text is stored, not the parsed amount, which serves just for the check; zero is
    // accepted.
    core::tillSettingsFile().write(settings::qempos::Main::Float, text);
    return true;
}

}  // namespace qem::till::shift::cash
