/*
 * Opens each cash office window modally and returns when it closes. Each function builds the logic
 * object its window needs, if there is one, on the stack for that one opening, so no state carries
 * over between openings. Drops and payouts share a template and report whether money was recorded.
 */
#include "till/shift/cash/ui/cashofficewindows.h"

#include "till/shift/cash/ui/cashfloatwindow.h"
#include "till/shift/cash/ui/cashpaymentwindow.h"
#include "till/shift/cash/ui/dropwindow.h"
#include "till/shift/cash/ui/receiptmessagewindow.h"
#include "till/shift/cash/ui/setpaywindow.h"
#include "till/shift/cash/ui/shiftoptionswindow.h"

namespace qem::till::shift::cash {

namespace {

// The drop and the payout: the logic for one opening, its window, and whether money left.
template <typename Booking, typename Window>
bool showBookingWindow(CashOfficeServices& services, MainScreenView view, QWidget* parent)
{
    // Declared before the window, which keeps a reference to it, so that it is destroyed after the
    // window.
    Booking booking(services, std::move(view));
    Window window(booking, parent);
    window.exec();
    // The answer comes from the window and not from the result of exec(), because Cancel can
    // follow a drop that was already recorded.
    return window.stopsDropWarning();
}

}  // namespace

bool showCashDrop(CashOfficeServices& services, MainScreenView view, QWidget* parent)
{
    return showBookingWindow<CashDrop, TfrmDrop>(services, std::move(view), parent);
}

bool showCashPayout(CashOfficeServices& services, MainScreenView view, QWidget* parent)
{
    return showBookingWindow<CashPayout, TfrmCashPayment>(services, std::move(view), parent);
}

void showSetPayTypes(ui::Prompter& prompter, QWidget* parent)
{
    PayTypeSetup setup(prompter);
    TfrmSetPay window(setup, parent);
    window.exec();
}

void showCashFloat(ui::Prompter& prompter, QWidget* parent)
{
    CashFloat cashFloat(prompter);
    TfrmCashFloat window(cashFloat, parent);
    window.exec();
}

void showReceiptMessage(std::string& receiptMessage, QWidget* parent)
{
    TfrmReceiptmessage window(receiptMessage, parent);
    window.exec();
}

void showShiftOptions(QWidget* parent)
{
    TfrmShiftOptions window(parent);
    window.exec();
}

}  // namespace qem::till::shift::cash
