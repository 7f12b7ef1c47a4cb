// A window's event loop serves the forecourt's polls; shown inside the sale's transaction, it
// would let a poll post into that transaction and share its fate. Ringing a linked item asks the
// cashier nothing inside its transaction, so no such loop runs there.

#include "platform/db/errors.h"
#include "platform/db/transaction.h"
#include "platform/ui/qt/qtprompter.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/pumpsale/tests/pumpsalestation.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace qem::till::core::pumpsale::testing {
namespace {

constexpr double kJohnNumber = 2;  // JOHN's AttendantNo on the demo station

class TransactionNesting : public PumpSaleStationTest {
protected:
    TransactionNesting() { poll.setInterval(0); }

    // A linked item rung from the link window of a till whose prompts are real windows.
    LinkRingResult ringInWindows(int linkNumber)
    {
        ui::qt::QtPrompter windows;
        sale::SaleEnvironment shown{environment.settings, devices, environment.hooks, windows, clock,
                                    environment.errorLog};
        sale::OpenSale windowSale(shown);
        return ringLinkedItem(windowSale, linkNumber);
    }

    // What the forecourt does when a window's loop serves its poll: a finished delivery is
    // posted to its stack, and the window is closed again.
    void pollWhileAnyLoopRuns()
    {
        poll.callOnTimeout([this] {
            ++polls;
            pollInsideTransaction = pollInsideTransaction || db::transactionOpen();
            try {
                stack({.pump = 3, .attendant = "MARY"});
            } catch (const db::DbError&) {
                // Refused: the test has failed loudly already.
            }
            if (QWidget* window = QApplication::activeModalWidget())
                window->close();
        });
        poll.start();
    }

    QTimer poll;
    int polls = 0;
    bool pollInsideTransaction = false;
};

TEST_F(TransactionNesting, ALinkedCodeThatIsNoShopItemRingsNothingAndOpensNoWindowInsideTheTransaction)
{
    // The code reads as pump 2, which has nothing outstanding: typed in the code field it asks.
    const int pumpCode = link(kJohnNumber, "JOHN", 2, "PUMP TOKEN");
    pollWhileAnyLoopRuns();
    const LinkRingResult result = ringInWindows(pumpCode);
    poll.stop();

    EXPECT_FALSE(pollInsideTransaction);
    EXPECT_EQ(polls, 0) << "no window's loop ran while the item was rung";
    EXPECT_EQ(result.entry.outcome, sale::EntryOutcome::NotOnStockFile);
    EXPECT_TRUE(result.anyLeft) << "the item stays linked to its attendant";
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
}

TEST_F(TransactionNesting, APollServedByAWindowAfterTheRingPostsOnItsOwn)
{
    const int water = link(kJohnNumber, "JOHN", 105, "STILL WATER 500ML");
    ASSERT_EQ(ringInWindows(water).entry.outcome, sale::EntryOutcome::ShopLines);

    pollWhileAnyLoopRuns();
    ui::qt::QtPrompter(nullptr).error("Printer Not Set up");
    poll.stop();

    EXPECT_GE(polls, 1);
    EXPECT_FALSE(pollInsideTransaction);
    EXPECT_EQ(pumpStack(3).size(), static_cast<std::size_t>(polls)) << "each poll's delivery is on the stack";
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 1);
}

}  // namespace
}  // namespace qem::till::core::pumpsale::testing
