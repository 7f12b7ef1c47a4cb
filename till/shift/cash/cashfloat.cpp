#include "till/shift/cash/cashfloat.h"

#include "platform/text/convert.h"
#include "till/core/sale/cashdroplimit.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/cash/amounttext.h"

namespace qem::till::cash {

std::string CashFloat::oldFloatText() { return currencyAmount(cashFloat(), " "); }

bool CashFloat::BitBtn2Click(std::string_view text)
{
    const auto amount = tryStrToCurr(text);
    if (!amount || *amount < Currency{}) {
        prompter_.error(NotAnAmount);
        return false;
    }
    tillSettingsFile().write(qempos::Main::Float, text);
    return true;
}

}  // namespace qem::till::cash
