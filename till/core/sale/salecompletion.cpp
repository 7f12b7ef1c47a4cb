/*
 * Turns the open sale into a recorded one. The three public calls differ in the pay type, tender
 * and booking they hand to complete, which numbers and totals the sale, lets record write it in
 * one transaction and then clears what belonged to it. These steps share the receipt record in
 * sale_, and the line writer uses it as working space, so the returned CompletedSale is built from
 * copies. An exception on the way puts the earlier record back and goes to refuse, and the caller
 * gets an empty result.
 */
#include "till/core/sale/salecompletion.h"

#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "tables/rows/salemast.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecodes.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/sale/shifttables.h"

#include <chrono>

namespace qem::till::core::sale {

namespace {

std::string timeText(const std::optional<db::TimeOfDay>& time)
{
    if (!time)
        return {};
    return text::timeToStr(clock::LocalDateTime(std::chrono::floor<std::chrono::milliseconds>(*time)));
}

}  // namespace

std::optional<CompletedSale> SaleCompletion::CompleteSale()
{
    return complete(std::nullopt, text::Currency{}, nullptr);
}

std::optional<CompletedSale> SaleCompletion::completeWithTender(std::string_view payType, text::Currency tendered,
                                                                text::Currency change)
{
    // Set before complete takes its copy, so the pay type stays chosen when the completion fails.
    sale_.ReceiptData.PayType = std::string(payType);
    return complete(tendered, change, nullptr);
}

std::optional<CompletedSale> SaleCompletion::completeBooked(SaleBooking& booking,
                                                            std::optional<text::Currency> tendered,
                                                            text::Currency change)
{
    return complete(tendered, change, &booking);
}

// The sale progress bar of a completion, hidden again however the completion ends.
class SaleProgress {
public:
    explicit SaleProgress(const SaleHooks& hooks) : hooks_(hooks) {}
    ~SaleProgress()
    {
        if (hooks_.HideSaleProgress)
            hooks_.HideSaleProgress();
    }
    SaleProgress(const SaleProgress&) = delete;
    SaleProgress& operator=(const SaleProgress&) = delete;

    void advance(int step) const
    {
        if (hooks_.AdvanceSaleProgress)
            hooks_.AdvanceSaleProgress(step);
    }

private:
    const SaleHooks& hooks_;
};

std::optional<CompletedSale> SaleCompletion::complete(std::optional<text::Currency> tendered, text::Currency change,
                                                      SaleBooking* booking)
{
    // Taken before anything below changes them, so that the catch block can restore the record and
    // the texts as they were.
    const PrintReceipt before = sale_.ReceiptData;
    const ReceiptTexts textsBefore = sale_.receiptTexts;
    auto& env = sale_.environment();
    // Declared outside the try block, so on a failure the bar is hidden only after refuse has told
    // the cashier.
    const SaleProgress progress(env.hooks);
    progress.advance(40);
    PrintReceipt& receipt = sale_.ReceiptData;
    try {
        // Checked before an invoice number is chosen: an empty sale writes no receipt and uses no
        // number.
        if (SaleTempTable().empty()) {
            nothingToComplete();
            return std::nullopt;
        }
        // The counter itself moves in record's commit, so a failed sale does not use up the
        // number.
        nextInvoiceNumber(receipt.Invoice);
        const auto now = env.clock.now();
        receipt.SaleDate = text::dateToStr(now);
        receipt.SaleTime = text::timeToStr(now);
        sale_.CalCulateSales();
        receipt.Tendered = tendered.value_or(receipt.Amount);
        receipt.Amount = sale_.totals.runningTotal;
        receipt.Change = change;

        CompletedSale done;
        done.totals = sale_.totals;
        done.cashier = sale_.cashierLabel;
        done.shift = env.settings.CurrentShift;
        done.ulmaqMode = env.settings.UlmaqMode;
        record(done, progress, booking);
        // Read after record, because the booking may fill the texts, and before clearAfterReceipt
        // empties them.
        done.texts = sale_.receiptTexts;

        // The receipt sees the record as the lines left it, with the account still named.
        done.receipt = receipt;
        // Writing the lines leaves Amount at zero and the account blank, so both are put back from
        // the copies.
        done.receipt.Amount = done.totals.runningTotal;
        done.receipt.Debtor = before.Debtor;
        done.receipt.AccNum = before.AccNum;
        done.receipt.AccName = before.AccName;
        clearAfterReceipt();
        sale_.finishCompletedSale();
        return done;
    } catch (const std::exception& failure) {
        // The transaction covers the tables only; these two live in memory and are put back by
        // hand before refuse recalculates the totals.
        sale_.ReceiptData = before;
        sale_.receiptTexts = textsBefore;
        refuse(failure);
        return std::nullopt;
    }
}

// The order matters. The booking needs the lines still in SaleTemp, UpdatePayType and WriteRepRec
// run while the receipt still holds the sale total, and WriteSaleMast comes last because it
// empties SaleTemp and clears the total and the account. An exception before the commit leaves all
// three databases as they were.
void SaleCompletion::record(CompletedSale& done, const SaleProgress& progress, SaleBooking* booking)
{
    const auto& env = sale_.environment();
    PrintReceipt& receipt = sale_.ReceiptData;
    db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("PermData"),
                          db::Database::fromAlias("History")});
    // Without a booking the sale goes under its own pay type with the full total. A booking
    // replaces all three values, so the recorded type and amount may differ from the receipt's.
    BookedSale booked{receipt.PayType, receipt.Amount, completionReceiptKind(receipt.PayType)};
    if (booking)
        booked = booking->book(SaleTempTable().lines(), receipt, sale_.receiptTexts);
    done.receiptKind = booked.receipt;
    UpdatePayType(env.errorLog, booked.payType, booked.payTypeAmount);
    progress.advance(40);
    progress.advance(10);  // the receipt's header follows the commit
    WriteRepRec(receipt, sale_.totals.runningVat);
    progress.advance(10);
    WriteSaleMast(done);
    domain::documents::commitWithCounters(work, {invoiceAdvance(receipt.Invoice)});
    progress.advance(10);
}

void SaleCompletion::WriteSaleMast(CompletedSale& done)
{
    // The lines leave the open sale in the commit that writes them to SaleMast.
    SaleTempTable saleTemp;
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    for (const SaleTempLine& line : saleTemp.lines())
        writeSaleMastLine(saleMast, line, done);
    saleMast.close();
    saleTemp.clear();
    // Cleared only after the loop, because a line without an account of its own takes it from
    // these fields.
    sale_.ReceiptData.Debtor = false;
    sale_.ReceiptData.AccNum.clear();
    sale_.ReceiptData.AccName.clear();
}

// Writes one SaleMast row and books the line's effects on stock, shop items, histories and
// attendants. ReceiptData carries the line's values from step to step and is copied into
// done.lines before its line fields are cleared, while InvSubTotal, InvVatTotal and Attendant
// carry on to the next line.
void SaleCompletion::writeSaleMastLine(db::Table& saleMast, const SaleTempLine& line, CompletedSale& done)
{
    const auto& env = sale_.environment();
    PrintReceipt& r = sale_.ReceiptData;
    row::SaleMast mast;
    if (env.settings.UlmaqMode) {
        mast.BranchCode = r.BranchCode;
        mast.Folio = r.Folio;
        mast.TotalTend = r.InvTendered;
        mast.TotalChange = r.InvChange;
        mast.RekNu = r.RekNu;
        mast.InvTotal = r.Amount;
        mast.InvVat = r.Vat;
    }
    mast.Invoice = r.Invoice;
    mast.PayType = r.PayType;
    mast.Date = line.DATE;
    mast.Time = text::timeToStr(env.clock.now());
    mast.PumpTime = timeText(line.PumpTime);
    mast.Pump = pumpNumber(line.Pump);
    mast.Hose = pumpNumber(line.Hose);
    r.Pump = line.Pump;
    r.Hose = line.Hose;

    mast.PluCode = line.PluCode;
    const std::string pluText = text::floatToStr(line.PluCode);
    const std::string quantityText = text::floatToStr(line.Quantity);
    // Pump numbers are left out of the stock: code 32 is skipped, code 33 is taken off.
    if (line.PluCode > kHighestPump)
        DecreaseStock(env.errorLog, stockTableName(env.settings), pluText, quantityText);
    mast.Description = line.Description;
    // A weighed line's PurcCost already covers the whole line. Other lines, fuel included, are
    // multiplied: 40 litres at 18.00 cost 720.00. PPL_Cost keeps the line's value as it stands.
    mast.PurcCost = line.isWeighed() ? line.PurcCost : line.PurcCost * line.Quantity;
    mast.PPL_Cost = line.PurcCost;
    const bool pumpLine = !line.Pump.empty();
    if (pumpLine)
        r.PPL = line.PPL;
    r.Description = line.Description;

    // The first named attendant stands in for later blank lines. With none on the receipt and
    // lines of blank, A, blank, the first line stays blank and the third is booked to A.
    if (r.Attendant.empty())
        r.Attendant = line.Attendant;
    // Each line is booked to its own attendant, a line without one to the sale's, so that a void
    // can take the line back from, and return it with, the attendant it was booked to.
    SaleTempLine booked = line;
    if (booked.Attendant.empty())
        booked.Attendant = r.Attendant;
    mast.Attendant = booked.Attendant;
    mast.Cashier = r.SaleCashier;
    // SaleMast gets the quantity rounded as the receipt shows it, so 12.3456 is stored as 12.35,
    // while the amounts below use the line's own value.
    r.Quantity = floatToStrF(line.Quantity, text::FloatFormat::Fixed, 10, 2);
    mast.Quantity = text::strToFloat(r.Quantity);

    if (pumpLine) {
        r.InvLineCode = line.Description;
        r.InvLinePrice = line.PPL;
        r.InvSubTotal += line.TotalCurr;
    }
    if (line.PluCode != 0) {
        r.InvLineCode = pluText;
        r.InvLinePrice = line.TotalCurr;
    }
    r.InvLineQty = r.Quantity;
    if (line.PluCode > 0) {
        r.InvSubTotal += line.UnitCost * line.Quantity;
        r.InvVatTotal += line.LineVAT;
    }

    // Fuel and weighed lines carry the amounts of the whole line already.
    const bool wholeLine = line.FuelSale || line.isWeighed();
    // Shop amounts are per unit: 4 at 2.50 give 10.00 with factor 4. A fuel line of 40 litres with
    // a TotalCurr of 800.00 keeps factor 1, since multiplying again would give 32000.00.
    const double factor = wholeLine ? 1.0 : line.Quantity;
    mast.UnitCost = line.UnitCost * factor;
    mast.VAT = line.VAT * factor;
    const text::Currency amount = line.TotalCurr * factor;
    mast.TotalCur = amount;
    r.Amount = amount;

    mast.OrderNum = r.OrderNum;
    mast.SaleType = line.SaleType;
    mast.FuelSale = line.FuelSale;
    mast.Standalone = line.Standalone;
    // Debtor, AccNum, AccName and RegNum come from one source together, the line when it is marked
    // Debtor and otherwise the receipt, so a row does not mix two accounts.
    const bool lineDebtor = line.Debtor;
    mast.Debtor = lineDebtor ? true : r.Debtor;
    mast.AccNum = lineDebtor ? line.AccNum : r.AccNum;
    mast.AccName = lineDebtor ? line.AccName : r.AccName;
    mast.RegNum = lineDebtor ? line.RegNum : r.RegNum;
    mast.FleetNum = line.FleetNum;
    mast.OdoNum = line.OdoNum;
    // The firm's lines carry its client's contact and tag number for its export.
    mast.DriverName = env.settings.UlmaqMode ? r.InvDriverName : line.DriverName;
    mast.DriverNum = env.settings.UlmaqMode ? r.InvDriverNum : line.DriverNum;
    mast.MecOpen = line.MecOpen;
    mast.MecClose = line.MecClose;
    mast.ElecOpen = line.ElecOpen;
    mast.ElecClose = line.ElecClose;
    mast.OdoMeter = r.OdoMeter;
    saleMast.append();
    mast.write(saleMast);
    saleMast.post();

    done.lines.push_back({r.Pump, r.Hose, r.Description, r.PPL, r.Quantity, r.Amount, r.InvLineCode,
                          r.InvLinePrice, r.InvLineQty});
    // What the receipt's line writers clear once a line is written.
    r.Pump.clear();
    r.Hose.clear();
    r.Description.clear();
    r.Quantity.clear();
    r.Amount = text::Currency{};
    r.InvLineCode.clear();
    r.InvLineQty.clear();
    r.InvLinePrice = text::Currency{};

    // The helpers get TotalCurr as the line holds it, not times factor, with the quantity beside
    // it. The booked copy carries the attendant that went into SaleMast, so these entries name the
    // same one as the row.
    if (!line.FuelSale) {
        AddSundrySale(line.Description, line.TotalCurr, line.Quantity, line.PluCode);
        AddSpecialSundrySale(line.Description, line.Standalone, line.TotalCurr, line.Quantity, line.PluCode);
        AddSpecialSundrySale1(line.Description, line.Standalone, line.TotalCurr, line.Quantity, line.PluCode);
        AddSunTemp(pluText, booked.Attendant, line.TotalCurr, quantityText, line.Description);
        AddSunHist(pluText, booked.Attendant, line.TotalCurr, quantityText, line.Description,
                   env.settings.CurrentShift);
    } else {
        AddAttendantSale(booked.Attendant, 1, line.Quantity, line.TotalCurr);
        AddPumpHist(booked, env.settings.CurrentShift);
        AddPumpHistTemp(booked, env.settings.CurrentShift);
    }
}

// Touches only the live record: done.receipt and done.texts are already copied, so the printed
// receipt keeps these values. Invoice and PayType are left alone.
void SaleCompletion::clearAfterReceipt()
{
    // What the closing-block and firm's totals writers clear once the receipt is written, and the
    // receipt details, an account's discount and tender and the firm's invoice fields, which
    // belong to this sale alone.
    PrintReceipt& r = sale_.ReceiptData;
    r.Change = text::Currency{};
    r.DiscountedPumpTotal = r.SundryTotal = r.PplDiscount = text::Currency{};
    r.AllowDiscount = r.AllowPriceGroups = r.ForceOrder = false;
    r.OrderNum.clear();
    r.Attendant.clear();
    r.RegNum.clear();
    r.DriverName.clear();
    r.OdoMeter.clear();
    r.VatNum.clear();
    r.Address.clear();
    r.InvLinePrice = r.InvSubTotal = r.InvVatTotal = r.InvAmountDue = r.InvTendered = r.InvChange = text::Currency{};
    for (auto* text : {&r.Joggie, &r.Folio, &r.InvDriverName, &r.InvDriverNum, &r.InvVatNum, &r.RekNu, &r.InvLineQty,
                       &r.InvPayMethod})
        text->clear();
    sale_.receiptTexts = {};
}

void SaleCompletion::nothingToComplete()
{
    sale_.finishCompletedSale();
    sale_.environment().prompter.information(
        "There is nothing to complete: the open sale has no lines.\n\r"
        "A sale that the server saved just before it went is not completed again.");
}

// Called once the receipt record is restored. Neither the log nor the recalculation may stop the
// message to the cashier, so each has its own try block.
void SaleCompletion::refuse(const std::exception& failure)
{
    auto& env = sale_.environment();
    const std::string reason = failure.what();
    try {
        env.errorLog.WriteErrorLog("Sale not completed: " + reason);
    } catch (const std::exception&) {
        // The cashier is told below; a log that cannot be written must not hide that.
    }
    try {
        sale_.CalCulateSales();
    } catch (const std::exception&) {
        // The totals on screen stay as they were.
    }
    if (dynamic_cast<const db::ServerUnreachable*>(&failure)) {
        // The details are in the log; a commit whose answer was lost may have landed, and then
        // the sale is no longer open once the server is back.
        env.prompter.error(std::string(db::kServerUnreachableText) +
                           ": the sale was not completed.\n\r"
                           "Complete it again once the server is back; a sale that no longer shows as open "
                           "was saved before the server went.");
        // The general text below says that nothing was recorded, which cannot be promised when the
        // server was lost during the commit.
        return;
    }
    env.prompter.error("The sale could not be completed and nothing of it was recorded.\n\r"
                       "The sale is still open: please try again or call your supervisor.\n\r" +
                       reason);
}

}  // namespace qem::till::core::sale
