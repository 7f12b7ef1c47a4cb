/*
 * Carries out on the main screen, its core and the sale desk what the end-of-shift logic asks for,
 * and sends F5 back into that logic.
 */
#include "till/app/ui/shiftendwiring.h"

#include "till/app/mainscreencore.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/mainscreen.h"

#include <QLabel>

namespace qem::till::app {

// shiftEnd_ is declared last, so the three references are bound before it receives *this as its
// screen.
TillShiftEnd::TillShiftEnd(setup::ShiftEndServices services, setup::ShiftEndParts parts, TMainScreen& screen,
                           MainScreenCore& core, TillSaleDesk& desk)
    : screen_(screen), core_(core), desk_(desk), shiftEnd_(services, std::move(parts), *this)
{
    screen.setEndOfShift([this] { F5Click(); });
}

void TillShiftEnd::showShiftNumber(const std::string& text)
{
    screen_.lblShiftNumber->setText(QString::fromStdString(text));
}

void TillShiftEnd::ShowNoRightsWarning() { screen_.ShowNoRightsWarning(); }

void TillShiftEnd::focusCode() { screen_.focusCode(); }

void TillShiftEnd::closeSaleTables() { core_.closeSaleTemp(); }

void TillShiftEnd::reopenSale()
{
    // The sale table is reopened first, so that the totals and the grid are refreshed over an open
    // table.
    core_.reopenSaleTemp();
    screen_.CalCulateSales();
    screen_.RefreshSaleGrid();
}

void TillShiftEnd::ShowTillClosed() { desk_.FormClose(); }

void TillShiftEnd::OpenPole() { desk_.reopenPole(); }

void TillShiftEnd::hideCashDropWarning() { screen_.stopDropWarning(); }

void TillShiftEnd::ShowStatusCaption() { screen_.ShowStatusCaption(); }

}  // namespace qem::till::app
