#pragma once
// Everything the main screen's sale area works with, built once from the till's settings: the
// open sale, its ring-off, the receipt printer with its drawer and cutter, the pole display.
// The main screen's windows show what these decide.

#include "common/printer/rawprinter.h"
#include "platform/clock/clock.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/core/payment/paymentdevices.h"
#include "till/core/payment/salepayment.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/reprintmarks.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/tillsaledevices.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"
#include "till/devices/poledisplay.h"
#include "till/devices/soundevents.h"
#include "till/shift/cash/cashofficeservices.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::app {

struct SaleDeskServices {
    printer::RawSpooler& spooler;
    clock::Clock& clock;
    ui::Prompter& prompter;
    devices::SoundEvents& sounds;
    const log::ErrorLog& errorLog;
    const log::AppErrorLog& appErrorLog;
};

class TillSaleDesk {
public:
    // Call after the main screen's creation has read the settings. All must outlive the desk.
    TillSaleDesk(const core::settings::TillSettings& settings, SaleDeskServices services);
    TillSaleDesk(const TillSaleDesk&) = delete;
    TillSaleDesk& operator=(const TillSaleDesk&) = delete;

    core::sale::OpenSale& sale() { return sale_; }
    core::payment::SalePayment& payment() { return payment_; }
    core::receipt::ReceiptPrinter& receiptPrinter() { return receiptPrinter_; }
    devices::DrawerAndCutter& drawer() { return drawer_; }
    printer::TRAWPrinter& RPrn() { return RPrn_; }
    core::sale::SaleHooks& hooks() { return environment_.hooks; }
    // What the cash drop and payout windows work with.
    shift::cash::CashOfficeServices& cashOffice() { return cashOffice_; }

    // F3: prints the receipt before [Main] InvoiceNumber (the number of the next sale), stepping
    // the progress window on by 40, 20, 20 and 20 on the way. A counter that is no number prints
    // nothing. True when the receipt went to the printer.
    bool printLastReceipt(const std::function<void(int step)>& advance);

    // The main screen's close, and a shift change: the pole display's till-closed text, when the
    // display is in use.
    void FormClose();
    // After a shift change: the pole display opened again, when it is in use.
    void reopenPole();

    // Ctrl+F8: the chosen attendant becomes the attendant of the shop line `number`; a fuel
    // line keeps its delivery's attendant. True when the line was changed.
    bool setLineAttendant(int number, const std::string& attendant);

    // The lines the sale grid shows, in the table's order.
    std::vector<core::sale::SaleTempLine> saleLines() const;

private:
    printer::TRAWPrinter RPrn_;
    devices::TfrmCashDraw cashDraw_;
    devices::DrawerAndCutter drawer_;
    devices::TfrmPoleDisplay pole_;
    core::sale::TillSaleDevices saleDevices_;
    core::payment::TillPaymentDevices paymentDevices_;
    core::receipt::ReprintMarks marks_;
    core::receipt::ReceiptPrinter receiptPrinter_;
    core::sale::SaleEnvironment environment_;
    core::sale::OpenSale sale_;
    core::payment::SalePayment payment_;
    shift::cash::CashOfficeServices cashOffice_;
};

// The invoice printed by F3: one below the counter's text, or nothing when it is no number.
std::optional<std::string> lastReceiptInvoice(std::string_view counter);

}  // namespace qem::till::app
