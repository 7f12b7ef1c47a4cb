#pragma once
// The cash payout window's work: a payout for stock or an expense, checked against the cash in
// the drawer when the window opened, booked against the cash pay type, then the drawer, the
// payout number and the slip. One payout per opening.

#include "platform/text/currency.h"
#include "till/shift/cash/cashofficeservices.h"

#include <array>
#include <string>
#include <string_view>

namespace qem::till::shift::cash {

class CashPayout {
public:
    static constexpr std::array<const char*, 2> Types{"Stock Pur", "Expenses"};
    static constexpr int DescriptionLength = 20;
    static constexpr const char* NotEnoughMoney = "There is not Enough Money for a Cash Drop ! ";

    // FormCreate: the cash in the drawer now. `services` must outlive it.
    CashPayout(CashOfficeServices& services, MainScreenView view);

    text::Currency cashInDrawer() const { return cash_; }

    // OK, with the type list's selection (-1 for none). True when the payout was recorded: the
    // main screen's drop warning then stops and hides. The window closes either way. Throws when
    // the payout could not be recorded; nothing of it then is.
    bool BitBtn2Click(std::string_view description, int typeIndex, std::string_view amountText);

private:
    bool record(std::string_view description, int typeIndex, text::Currency amount);

    CashOfficeServices& services_;
    MainScreenView view_;
    text::Currency cash_;
};

}  // namespace qem::till::shift::cash
