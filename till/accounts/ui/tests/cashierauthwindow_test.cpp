/*
 * Checks the cashier authorisation window against real pump states, sale and waiting
 * authorisation. Opening it moves the account from the sale to the labels; confirming with an
 * attendant name authorises the waiting pump.
 */
#include "till/accounts/ui/cashierauthwindow.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/accounts/tests/loginstation.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::testing {
namespace {

class CashierAuthWindow : public LoginStation {
protected:
    CashierAuthWindow()
    {
        sale.AccNum = "500";
        sale.AccName = "ALPHA TRANSPORT";
        sale.VechNum = "CA 123";
        waiting.CashierAuthPump = 4;
    }

    CashierSession session{true, true};
    forecourt::PumpStates pumps{};
    forecourt::posting::CurrentPumpSale sale;
    DebtorAuthorisation waiting;
    // The window changes pumps, sale and waiting through this target, so they are declared before
    // it.
    CashierAuthTarget target{pumps, sale, waiting, {}};
    Attendants attendants{settings, appErrorLog};
};

TEST_F(CashierAuthWindow, ShowsTheWaitingAccountAndAuthorisesItsPumpForTheNamedAttendant)
{
    TfrmCashierAuth window(target, session, attendants);
    EXPECT_EQ(window.lblNumber->text(), "500");
    EXPECT_EQ(window.lblName->text(), "ALPHA TRANSPORT");
    EXPECT_EQ(window.lblVechNum->text(), "CA 123");
    EXPECT_EQ(sale.AccNum, "") << "the sale forgets the account it showed";

    window.edAttendant->setText("ANNA");
    window.BitBtn2->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(pumps[4].PumpCashierAuth);
    EXPECT_EQ(pumps[4].PumpAttendant, "ANNA");
    // The name must reach the pump's file as well as the state in memory.
    EXPECT_EQ(domain::pumpfile::PumpFile(4).read(domain::pumpfile::pumpkeys::Attendant), "ANNA");
    // Back to 0, so pump 4 no longer waits.
    EXPECT_EQ(waiting.CashierAuthPump, 0);
}

}  // namespace
}  // namespace qem::till::accounts::testing
