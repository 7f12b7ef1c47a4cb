#include "till/shift/cash/ui/cashofficewindows.h"

#include "platform/ui/prompter.h"
#include "till/shift/cash/ui/cashfloatwindow.h"
#include "till/shift/cash/ui/cashpaymentwindow.h"
#include "till/shift/cash/ui/dropwindow.h"
#include "till/shift/cash/ui/receiptmessagewindow.h"
#include "till/shift/cash/ui/setpaywindow.h"
#include "till/shift/cash/ui/shiftoptionswindow.h"

namespace qem::till::cash {

namespace {

// A window that cannot be set up (a table or settings file that cannot be read) is not shown;
// the cashier is told why.
template <typename Show>
auto shownOrTold(ui::Prompter& prompter, Show show) -> decltype(show())
{
    try {
        return show();
    } catch (const std::exception& failure) {
        prompter.error(failure.what());
        return decltype(show())();
    }
}

// The drop and the payout: the logic for one opening, its window, and whether money left.
template <typename Booking, typename Window>
bool showBookingWindow(CashOfficeServices& services, MainScreenView view, QWidget* parent)
{
    return shownOrTold(services.prompter, [&] {
        Booking booking(services, std::move(view));
        Window window(booking, parent);
        window.exec();
        return window.stopsDropWarning();
    });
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
    shownOrTold(prompter, [&] {
        PayTypeSetup setup(prompter);
        TfrmSetPay window(setup, parent);
        window.exec();
    });
}

void showCashFloat(ui::Prompter& prompter, QWidget* parent)
{
    shownOrTold(prompter, [&] {
        CashFloat cashFloat(prompter);
        TfrmCashFloat window(cashFloat, parent);
        window.exec();
    });
}

void showReceiptMessage(std::string& receiptMessage, ui::Prompter& prompter, QWidget* parent)
{
    shownOrTold(prompter, [&] {
        TfrmReceiptmessage window(receiptMessage, prompter, parent);
        window.exec();
    });
}

void showShiftOptions(ui::Prompter& prompter, QWidget* parent)
{
    shownOrTold(prompter, [&] {
        TfrmShiftOptions window(prompter, parent);
        window.exec();
    });
}

}  // namespace qem::till::cash
