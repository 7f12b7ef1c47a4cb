/*
 * Takes the open sale from a pay type, a quick key or an accepted tender to a recorded sale.
 * RingOff either returns a TenderRequest, which comes back to BitBtn2Click with the amount typed,
 * or runs the road itself. Account, COD and the firm's ring-offs are handed to hooks, and
 * completeBooked is the way to complete a sale with a booking. Every completion here goes through
 * finish, which writes the receipt and then opens the drawer, or does neither when there is no
 * completed sale.
 */
#include "till/core/payment/salepayment.h"

#include "platform/text/floatformat.h"
#include "till/core/payment/paymentroad.h"
#include "till/core/payment/receiptdetails.h"
#include "till/core/payment/tendercheck.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/soundevents.h"

#include <algorithm>
#include <utility>

namespace qem::till::core::payment {

namespace {

// Number format groups the thousands: with the symbol R, a comma separator, a decimal point and
// two decimals, 1234.5 becomes "R  1,234.50".
std::string changeLabelText(text::Currency change)
{
    const auto& regional = text::RegionalSettings::current();
    return regional.currencySymbol + "  " +
           floatToStrF(change, text::FloatFormat::Number, 18, regional.currencyDecimals, regional);
}

// The receipt details the tender window asks for once its sale is recorded go to that sale's
// receipt only: the next sale starts without them.
void takeReceiptDetails(sale::OpenSale& sale, sale::CompletedSale& done)
{
    sale::PrintReceipt& from = sale.ReceiptData;
    sale::PrintReceipt& to = done.receipt;
    // exchange hands each text over and empties its source in one step, so a field added here is
    // cleared for the next sale too.
    to.RegNum = std::exchange(from.RegNum, {});
    to.DriverName = std::exchange(from.DriverName, {});
    to.OdoMeter = std::exchange(from.OdoMeter, {});
    to.OrderNum = std::exchange(from.OrderNum, {});
    to.VatNum = std::exchange(from.VatNum, {});
    to.Address = std::exchange(from.Address, {});
    done.texts.ReceiptDriver = std::exchange(sale.receiptTexts.ReceiptDriver, {});
    done.texts.ReceiptOdometer = std::exchange(sale.receiptTexts.ReceiptOdometer, {});
}

}  // namespace

SalePayment::SalePayment(sale::OpenSale& sale, PaymentDevices& devices, PaymentHooks hooks)
    : sale_(sale), devices_(devices), hooks_(std::move(hooks))
{
}

// An empty result does not tell a refusal from a road that has run; refusals by roadFor return
// before the receipt's invoice number and pay type are touched.
std::optional<TenderRequest> SalePayment::RingOff(int position)
{
    // The fixed types have no row to look up, so an empty siteRow past the checks below means a
    // position from 1 to 6.
    const std::optional<PayTypeRow> siteRow =
        position > kLastFixedPayType ? findPayType(position) : std::optional<PayTypeRow>{};
    const bool blockDebtor = position == 4 && tillSettingsFile().read(qem::settings::qempos::Debtor::BlockDebtor);
    const PaymentRoad road = roadFor(position, siteRow, blockDebtor);
    if (road == PaymentRoad::Nothing)
        return std::nullopt;
    if (road == PaymentRoad::DebtorBlocked) {
        sale_.environment().prompter.error(DebtorBlockedMessage);
        return std::nullopt;
    }

    sale::PrintReceipt& receipt = sale_.ReceiptData;
    receipt.Invoice = sale::ReadInvoiceNumber();
    receipt.PayType = siteRow ? siteRow->Description : fixedPayTypeName(position);
    switch (road) {
    case PaymentRoad::CashWindow:
        return tenderRequest(true, receipt.PayType);
    case PaymentRoad::TenderWindow:
        return tenderRequest(false, receipt.PayType);
    case PaymentRoad::CompleteAtOnce:
        AskReceiptDetails();
        completeAtOnce();
        break;
    case PaymentRoad::AccountRingOff:
        if (hooks_.accountRingOff) {
            // A sale without lines gives no first line, and the account window is then not opened.
            if (const auto first = firstAccountLine(false))
                hooks_.accountRingOff(*first);
        }
        break;
    case PaymentRoad::CodRingOff:
        if (hooks_.codRingOff)
            hooks_.codRingOff();
        break;
    // Both have returned above; they are listed so that the switch names each road.
    case PaymentRoad::DebtorBlocked:
    case PaymentRoad::Nothing:
        break;
    }
    return std::nullopt;
}

void SalePayment::ringOffDone()
{
    auto& env = sale_.environment();
    if (env.settings.PoleDisplayEnabled)
        env.devices.StartPoleIdle();
}

// Only a lone "+" counts. The text returned is the request's own total, so what lands in the box
// is in the format BitBtn2Click is given to check.
std::optional<std::string> SalePayment::exactTender(std::string_view boxText, const TenderRequest& request)
{
    if (boxText != "+")
        return std::nullopt;
    return request.outstanding;
}

bool SalePayment::edTenderedExit(std::string_view boxText)
{
    if (!boxText.empty())
        return true;
    noAmount();
    return false;
}

TenderOutcome SalePayment::BitBtn2Click(const TenderRequest& request, std::string_view tenderedText)
{
    auto& env = sale_.environment();
    const auto comparison = request.cash ? TenderComparison::Rounded : TenderComparison::Unrounded;
    // The completion works the totals out again from the same lines.
    const TenderCheck check = checkTender(tenderedText, sale_.totals.runningTotal, comparison);
    if (check.verdict == TenderVerdict::NoAmount) {
        noAmount();
        return TenderOutcome::NoAmount;
    }
    if (check.verdict == TenderVerdict::TooSmall) {
        env.prompter.show({ui::MessageKind::Confirmation, TooSmallMessage, ui::Buttons::Yes});
        return TenderOutcome::TooSmall;
    }
    // Cash asks before the completion, so the details are already in the sale's record when it
    // completes. The tender window asks afterwards, when `done` already exists, and therefore
    // needs takeReceiptDetails to carry them across.
    if (request.cash)
        AskReceiptDetails();
    std::optional<sale::CompletedSale> done =
        sale::SaleCompletion(sale_).completeWithTender(request.payType, check.tendered, check.change);
    if (!done)
        return TenderOutcome::NotCompleted;
    // Set only once the sale is recorded, so a refused completion leaves the earlier label.
    sale_.changeLabel = changeLabelText(check.change);
    if (request.cash) {
        devices_.ShowChange(check.tendered, check.change);
    } else {
        // The tender window asks for the receipt details once the sale lines are written.
        AskReceiptDetails();
        takeReceiptDetails(sale_, *done);
    }
    // Must follow takeReceiptDetails, because the receipt is written from `done` in here.
    finish(done);
    return TenderOutcome::Taken;
}

// The order of the tests matters: the firm's mode is handled before the cashier's right is looked
// at, and a missing right is reported before a missing sale.
QuickOutcome SalePayment::quickRingOff(QuickKey key, bool rightHeld, bool taggingEnabled)
{
    sale::PrintReceipt& receipt = sale_.ReceiptData;
    if (sale_.environment().settings.UlmaqMode) {
        if (!sale_.SaleInProgress)
            return QuickOutcome::Nothing;
        receipt.Invoice = sale::ReadInvoiceNumber();
        if (hooks_.ulmaqRingOff)
            hooks_.ulmaqRingOff();
        return QuickOutcome::OtherRingOff;
    }
    if (!rightHeld)
        return QuickOutcome::NoRights;
    // Emptied before the test for a sale, so a press without one clears these texts as well.
    sale_.receiptTexts.ReceiptRegistration.clear();
    sale_.receiptTexts.ReceiptDriver.clear();
    sale_.receiptTexts.ReceiptOdometer.clear();
    if (!sale_.SaleInProgress) {
        sale_.environment().prompter.information(NoSaleMessage);
        return QuickOutcome::NoSale;
    }
    receipt.Invoice = sale::ReadInvoiceNumber();
    if (taggingEnabled) {
        // One line with a debtor sends the whole sale to the account ring-off, whichever key was
        // pressed. The hook still gets the first line: with a debtor on the third line only, line
        // one is passed.
        if (const auto first = firstAccountLine(true)) {
            receipt.PayType = "Debtor";
            if (hooks_.accountRingOff)
                hooks_.accountRingOff(*first);
            return QuickOutcome::OtherRingOff;
        }
    }
    receipt.PayType = key == QuickKey::Cash ? "Cash" : "Card";
    return completeAtOnce() ? QuickOutcome::Completed : QuickOutcome::NotCompleted;
}

// Fixed format leaves the thousands ungrouped, unlike the change label: with a decimal point and
// two decimals, 1234.5 becomes "1234.50".
TenderRequest SalePayment::tenderRequest(bool cash, std::string payType) const
{
    const auto& regional = text::RegionalSettings::current();
    return {cash, std::move(payType),
            floatToStrF(sale_.totals.runningTotal, text::FloatFormat::Fixed, 18, regional.currencyDecimals, regional)};
}

void SalePayment::AskReceiptDetails()
{
    // The setting is read only when there is a window to show.
    if (hooks_.showCarDetails && receiptDetailsAsked())
        hooks_.showCarDetails();
}

bool SalePayment::completeAtOnce() { return finish(sale::SaleCompletion(sale_).CompleteSale()); }

// A returned sale means it was recorded, not that its receipt was written: writeReceipt reports
// such a failure to the cashier and the result stays the same.
std::optional<sale::CompletedSale> SalePayment::completeBooked(sale::SaleBooking& booking,
                                                               std::optional<text::Currency> tendered,
                                                               text::Currency change)
{
    std::optional<sale::CompletedSale> done = sale::SaleCompletion(sale_).completeBooked(booking, tendered, change);
    finish(done);
    return done;
}

bool SalePayment::finish(const std::optional<sale::CompletedSale>& done)
{
    if (!done)
        return false;
    // A standard exception from writing the receipt is caught in writeReceipt, so the drawer still
    // opens for a sale that is already recorded.
    writeReceipt(*done);
    devices_.openReceiptDrawer();
    return true;
}

void SalePayment::writeReceipt(const sale::CompletedSale& done)
{
    auto& env = sale_.environment();
    try {
        // The settings are loaded inside the try as well, so failing to read them is handled like
        // a failed write.
        writeCompletionReceipt(done, env.clock.now(), receipt::loadReceiptSettings(tillSettingsFile()));
    } catch (const std::exception& failure) {
        try {
            env.errorLog.WriteErrorLog(std::string("Receipt not written: ") + failure.what());
        } catch (const std::exception&) {
            // The cashier is told below; a log that cannot be written must not hide that.
        }
        env.prompter.error("The sale is recorded, but its receipt could not be written.\n\r" +
                           std::string(failure.what()));
    }
}

void SalePayment::noAmount()
{
    sale_.environment().devices.SignalSoundEvent(devices::DoError);
    sale_.environment().prompter.error(NoAmountMessage);
}

// Gives the sale's first line, or nothing when there are no lines. With onlyWithDebtorLine it also
// gives nothing unless some line has a debtor, though that need not be the line returned.
std::optional<sale::SaleTempLine> SalePayment::firstAccountLine(bool onlyWithDebtorLine) const
{
    const auto lines = sale::SaleTempTable().lines();
    if (lines.empty())
        return std::nullopt;
    if (onlyWithDebtorLine && std::ranges::none_of(lines, [](const sale::SaleTempLine& l) { return l.Debtor; }))
        return std::nullopt;
    return lines.front();
}

}  // namespace qem::till::core::payment
