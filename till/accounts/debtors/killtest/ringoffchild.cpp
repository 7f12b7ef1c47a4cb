// Rings the open sale of the station that QEM_DRIVE_C names off to the demo's discount account,
// as a cashier would in the debtor ring-off, and reports each step of the sale's completion as one
// byte on file descriptor 3, so that a parent can kill it at a chosen point.
//
//   qem_ringoff_child
//
// Exit code 0 when the sale was booked (or there was none), 2 when the ring-off refused it.

#include "common/printer/rawspooler.h"
#include "platform/clock/systemclock.h"
#include "platform/log/errorlog.h"
#include "testing/demo/demoaccounts.h"
#include "testing/process/killablechild.h"
#include "till/accounts/debtors/debtorringoff.h"
#include "till/core/sale/invoicecounter.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

using namespace qem;
namespace debtors = qem::till::accounts::debtors;

class QuietDevices final : public qem::till::core::sale::SaleDevices, public qem::till::core::payment::PaymentDevices {
public:
    void SignalSoundEvent(int) override {}
    void ShowPoleItem(std::string_view, qem::text::Currency, qem::text::Currency) override {}
    void StartPoleIdle() override {}
    void openReceiptDrawer() override {}
    void ShowChange(qem::text::Currency, qem::text::Currency) override {}
};

// Every box is told on standard error and answered OK.
class LoggingPrompter final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override
    {
        std::cerr << "prompt: " << message.text << '\n';
        return ui::Answer::Ok;
    }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }
};

// No printer: nothing of a ring-off waits on one.
class NoSpooler final : public qem::printer::RawSpooler {
public:
    std::unique_ptr<qem::printer::RawPrinterHandle> openPrinter(std::string_view) override { return nullptr; }
    std::string defaultPrinterEntry() override { return {}; }
};

int run()
{
    qem::clock::SystemClock clock;
    QuietDevices devices;
    LoggingPrompter prompter;
    NoSpooler spooler;
    qem::printer::TRAWPrinter printer(spooler);
    qem::till::devices::TfrmCashDraw cashDraw([](const std::string&) {});
    qem::till::devices::DrawerAndCutter drawer(printer, cashDraw);
    qem::till::core::sale::SaleSettings saleSettings;
    saleSettings.CurrentShift = 7;
    qem::till::core::sale::SaleEnvironment environment{saleSettings, devices, {},
                                                       prompter,     clock,   qem::log::ErrorLog(clock)};
    environment.hooks.AdvanceSaleProgress = [](int) { qem::testing::process::reportProgress(); };
    qem::till::core::sale::OpenSale sale(environment);
    sale.CalCulateSales();
    if (!sale.SaleInProgress)
        return 0;
    qem::till::core::payment::SalePayment payment(sale, devices);
    qem::till::core::settings::TillSettings settings;
    settings.CurrentShift = 7;
    debtors::AccountDesk desk{sale, payment, prompter, clock, spooler, drawer, settings, 1, {}, {}, {}, {}};
    sale.ReceiptData.Invoice = qem::till::core::sale::ReadInvoiceNumber();
    sale.ReceiptData.PayType = "Debtor";
    debtors::DebtorRingOff ringOff(desk);
    const std::string account = std::to_string(qem::testing::demo::kDemoDiscountAccount);
    const bool booked = ringOff.BitBtn2Click({account, "RT001GP", "187400", "", "S NDLOVU", "JOHN", ""});
    return booked ? 0 : 2;
}

}  // namespace

int main()
{
    try {
        return run();
    } catch (const std::exception& failure) {
        std::cerr << "qem_ringoff_child: " << failure.what() << '\n';
        return 1;
    }
}
