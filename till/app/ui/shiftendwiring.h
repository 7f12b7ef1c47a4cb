#pragma once
// F5 End Of Shift on the main screen: the checks, the question and the clock-out of the end of
// shift, the backup set on the main forecourt till, then the shift close and the next log-in.

#include "till/setup/shiftend.h"

#include <functional>

namespace qem::till::app {

class MainScreenCore;
class TMainScreen;
class TillSaleDesk;

class TillShiftEnd final : private setup::ShiftEndScreen {
public:
    // All must outlive the object; ties F5 on `screen` to it.
    TillShiftEnd(setup::ShiftEndServices services, setup::ShiftEndParts parts, TMainScreen& screen,
                 MainScreenCore& core, TillSaleDesk& desk);

    void F5Click() { shiftEnd_.F5Click(); }

private:
    void showShiftNumber(const std::string& text) override;
    void ShowNoRightsWarning() override;
    void focusCode() override;
    void closeSaleTables() override;
    void reopenSale() override;
    void ShowTillClosed() override;
    void OpenPole() override;
    void hideCashDropWarning() override;
    void ShowStatusCaption() override;

    TMainScreen& screen_;
    MainScreenCore& core_;
    TillSaleDesk& desk_;
    setup::ShiftEnd shiftEnd_;
};

}  // namespace qem::till::app
