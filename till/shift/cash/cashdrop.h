#pragma once
// The cash drop window's work: what may be dropped, cash or cheque, the pay type chosen for a
// count, the count itself and the booking with its slip. One drop per opening.
//
// Plain mode takes a typed amount; counting mode ([Main] ShowAllMoney) takes the amount from the
// denominations counted, checked against the chosen pay type. [Main] ShowMoney shows the amount
// that may be dropped and the choice of cash or cheque (plain mode) or the pay-type grid
// (counting mode); without it a count is checked against the cash pay type.

#include "till/shift/cash/cashbooking.h"
#include "till/shift/cash/cashofficeservices.h"
#include "till/shift/cash/denominations.h"
#include "till/shift/cash/shiftpaytypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::cash {

class CashDrop {
public:
    static constexpr const char* NotEnoughForDrop = "There is not Enough Money for this Cash Drop ! ";
    static constexpr const char* NotEnoughForCount = "There is not Enough Money for a Cash Drop ! ";
    static constexpr const char* CannotDropPayType = "Cannot drop this Payment Type.";
    static constexpr const char* NegativeCount = "Please enter a count of 0 or more.";

    // FormCreate: the settings and the amount that may be dropped. `services` must outlive it.
    CashDrop(CashOfficeServices& services, MainScreenView view);

    bool countingMode() const { return countingMode_; }
    // cbodrop with its label: plain mode with ShowMoney.
    bool tenderChoiceShown() const { return !countingMode_ && showMoney_; }
    // DBGrid1: counting mode with ShowMoney.
    bool payTypeGridShown() const { return countingMode_ && showMoney_; }

    // lblCashOn.
    const std::string& cashOnText() const { return cashOnText_; }
    // Label3: the chosen pay type's available amount; empty until one is chosen.
    const std::string& availableText() const { return availableText_; }
    const DenominationCount& denominations() const { return count_; }
    std::vector<ShiftPayType> payTypes() const { return readShiftPayTypes(); }

    // cbodropChange.
    void chooseTender(DropTender tender);
    DropTender tender() const { return tender_; }

    // Enter on the pay-type grid's row at `position`; true when the count may go on against it.
    bool choosePayType(int position);

    struct Counted {
        std::string amountText;  // edCashDropped
        int clearedColumn = 0;   // a refused column, 1 to 19, whose count the window clears
    };
    // Every key release in the denomination grid, with the counts as typed.
    Counted count(const std::array<std::string, kDenominations>& counts);

    struct Booked {
        bool closes = false;          // the window closes
        bool clearAmount = false;     // the amount box is emptied
        bool stopsDropWarning = false;  // the main screen's drop warning stops and hides
    };
    // Enter in the amount box. Throws when the drop could not be recorded; nothing of it then is.
    Booked book(std::string_view amountText);

private:
    void showMayDrop();
    void chooseAvailable(text::Currency available);
    std::optional<text::Currency> amountToBook(std::string_view amountText, Booked& outcome);
    bool refuseAboveMayDrop(text::Currency amount);
    // Throws when the drop could not be recorded; nothing of it then is.
    void record(text::Currency amount);

    CashOfficeServices& services_;
    MainScreenView view_;
    bool showMoney_ = false;
    bool countingMode_ = false;
    DropTender tender_ = DropTender::Cash;
    text::Currency mayDrop_;
    std::optional<text::Currency> chosenAvailable_;
    std::string cashOnText_ = "R 0.00";
    std::string availableText_;
    DenominationCount count_;
};

}  // namespace qem::till::shift::cash
