#pragma once
// TfrmManMenu "Manager Menu": the price changes, auto-sale mode, the cash office's set-up windows
// and, where no back office runs it, the till's end of month.

#include "till/setup/ui/keyboardmenu.h"
#include "till/setup/ui/setupservices.h"

#include <functional>

namespace qem::till::setup {

class TfrmManMenu final : public KeyboardMenu {
    Q_OBJECT

public:
    // `leaveMenus` closes the main menu (a click on auto-sale mode leaves both menus first).
    TfrmManMenu(SetupServices& services, std::function<void()> leaveMenus, QWidget* parent = nullptr);

protected:
    void choose(int number, Choice how) override;

private:
    void run(int number);
    void EndOfMonth();

    SetupServices& services_;
    std::function<void()> leaveMenus_;
    bool backOfficeRunsMonthEnd_;
};

}  // namespace qem::till::setup
