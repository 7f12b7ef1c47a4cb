#pragma once
// TfrmNewMan "Main System Menu": shown after F7's supervisor check, without waiting; it leads to
// the manager menu, the shop items, the tanks, the attendants, the accounts, the technical menu
// and the till's reports, each behind a right. Cancel hides it.

#include "till/accounts/attendants.h"
#include "till/setup/ui/keyboardmenu.h"
#include "till/setup/ui/setupservices.h"

namespace qem::till::setup {

class TfrmNewMan final : public KeyboardMenu {
    Q_OBJECT

public:
    // Both must outlive the menu.
    TfrmNewMan(SetupServices& services, const accounts::Attendants& attendants, QWidget* parent = nullptr);

    // TfrmNewMan.OpenEntry: the entry's right is tested again; the window opens modally.
    void OpenEntry(int number);

protected:
    void choose(int number, Choice how) override;

private:
    void ShowNoRightsWarning();

    SetupServices& services_;
    const accounts::Attendants& attendants_;
};

}  // namespace qem::till::setup
