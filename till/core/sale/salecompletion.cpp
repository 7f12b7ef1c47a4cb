#include "till/core/sale/salecompletion.h"

#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/shifttables.h"
#include "till/core/sale/salecodes.h"

#include <chrono>

namespace qem::till {

namespace {

std::string timeText(const std::optional<db::TimeOfDay>& time)
{
    if (!time)
        return {};
    return timeToStr(LocalDateTime(std::chrono::floor<std::chrono::milliseconds>(*time)));
}

// Commits the tables and raises the invoice counter together: the counter lives in the settings
// file, so it is written just before the commit and put back when the commit fails.
void commitWithInvoiceNumber(db::Transaction& work, const std::string& invoice)
{
    const std::string previous = ReadInvoiceNumber();
    IncInvoiceNumber(invoice);
    try {
        work.commit();
    } catch (...) {
        writeInvoiceNumber(previous);
        throw;
    }
}

}  // namespace

std::optional<CompletedSale> SaleCompletion::CompleteSale() { return complete(std::nullopt, Currency{}); }

std::optional<CompletedSale> SaleCompletion::completeWithTender(std::string_view payType, Currency tendered,
                                                                Currency change)
{
    sale_.ReceiptData.PayType = std::string(payType);
    return complete(tendered, change);
}

std::optional<CompletedSale> SaleCompletion::complete(std::optional<Currency> tendered, Currency change)
{
    const PrintReceipt before = sale_.ReceiptData;
    auto& env = sale_.environment();
    PrintReceipt& receipt = sale_.ReceiptData;
    try {
        nextInvoiceNumber(receipt.Invoice);
        const auto now = env.clock.now();
        receipt.SaleDate = dateToStr(now);
        receipt.SaleTime = timeToStr(now);
        sale_.CalCulateSales();
        receipt.Tendered = tendered.value_or(receipt.Amount);
        receipt.Amount = sale_.totals.runningTotal;
        receipt.Change = change;

        CompletedSale done;
        done.texts = sale_.receiptTexts;
        done.totals = sale_.totals;
        done.cashier = sale_.cashierLabel;
        done.shift = env.settings.CurrentShift;
        done.ulmaqMode = env.settings.UlmaqMode;
        record(done);

        // The receipt sees the record as the lines left it, with the account still named.
        done.receipt = receipt;
        done.receipt.Amount = done.totals.runningTotal;
        done.receipt.Debtor = before.Debtor;
        done.receipt.AccNum = before.AccNum;
        done.receipt.AccName = before.AccName;
        clearAfterReceipt();
        sale_.finishCompletedSale();
        return done;
    } catch (const std::exception& failure) {
        sale_.ReceiptData = before;
        refuse(failure.what());
        return std::nullopt;
    }
}

void SaleCompletion::record(CompletedSale& done)
{
    const auto& env = sale_.environment();
    db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("PermData"),
                          db::Database::fromAlias("History")});
    UpdatePayType(env.errorLog, sale_.ReceiptData.PayType, sale_.ReceiptData.Amount);
    WriteRepRec(sale_.ReceiptData, sale_.totals.runningVat);
    WriteSaleMast(done);
    commitWithInvoiceNumber(work, sale_.ReceiptData.Invoice);
}

void SaleCompletion::WriteSaleMast(CompletedSale& done)
{
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    for (saleTemp.first(); !saleTemp.isEmpty(); saleTemp.first()) {
        writeSaleMastLine(saleMast, readSaleTempLine(saleTemp), done);
        saleTemp.deleteRecord();
    }
    saleMast.close();
    saleTemp.close();
    sale_.ReceiptData.Debtor = false;
    sale_.ReceiptData.AccNum.clear();
    sale_.ReceiptData.AccName.clear();
}

void SaleCompletion::writeSaleMastLine(db::Table& row, const SaleTempLine& line, CompletedSale& done)
{
    const auto& env = sale_.environment();
    PrintReceipt& r = sale_.ReceiptData;
    auto set = [&](const char* name, const db::Value& value) { row.fieldByName(name).setValue(value); };
    row.append();
    if (env.settings.UlmaqMode) {
        set("BranchCode", r.BranchCode);
        set("Folio", r.Folio);
        set("TotalTend", moneyValue(r.InvTendered));
        set("TotalChange", moneyValue(r.InvChange));
        set("RekNu", r.RekNu);
        set("InvTotal", moneyValue(r.Amount));
        set("InvVat", moneyValue(r.Vat));
    }
    set("Invoice", r.Invoice);
    set("PayType", r.PayType);
    if (line.DATE)
        row.fieldByName("Date").setAsDate(*line.DATE);
    set("Time", timeToStr(env.clock.now()));
    set("PumpTime", timeText(line.PumpTime));
    row.fieldByName("Pump").setAsString(line.Pump);
    row.fieldByName("Hose").setAsString(line.Hose);
    r.Pump = line.Pump;
    r.Hose = line.Hose;

    row.fieldByName("PluCode").setAsFloat(line.PluCode);
    const std::string pluText = floatToStr(line.PluCode);
    const std::string quantityText = floatToStr(line.Quantity);
    if (line.PluCode > kHighestPump)
        DecreaseStock(env.errorLog, stockTableName(env.settings), pluText, quantityText);
    set("Description", line.Description);
    set("PurcCost", moneyValue(line.isWeighed() ? line.PurcCost : line.PurcCost * line.Quantity));
    set("PPL_Cost", moneyValue(line.PurcCost));
    const bool pumpLine = !line.Pump.empty();
    if (pumpLine)
        r.PPL = line.PPL;
    r.Description = line.Description;

    if (r.Attendant.empty())
        r.Attendant = line.Attendant;
    set("Attendant", r.Attendant);
    set("Cashier", r.SaleCashier);
    r.Quantity = floatToStrF(line.Quantity, FloatFormat::Fixed, 10, 2);
    row.fieldByName("Quantity").setAsFloat(strToFloat(r.Quantity));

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
    const double factor = wholeLine ? 1.0 : line.Quantity;
    set("UnitCost", moneyValue(line.UnitCost * factor));
    set("VAT", moneyValue(line.VAT * factor));
    const Currency amount = line.TotalCurr * factor;
    set("TotalCur", moneyValue(amount));
    r.Amount = amount;

    set("OrderNum", r.OrderNum);
    set("SaleType", line.SaleType);
    row.fieldByName("FuelSale").setAsBoolean(line.FuelSale);
    set("Standalone", line.Standalone);
    const bool lineDebtor = line.Debtor;
    row.fieldByName("Debtor").setAsBoolean(lineDebtor ? true : r.Debtor);
    set("AccNum", lineDebtor ? line.AccNum : r.AccNum);
    set("AccName", lineDebtor ? line.AccName : r.AccName);
    set("RegNum", lineDebtor ? line.RegNum : r.RegNum);
    set("FleetNum", line.FleetNum);
    set("OdoNum", line.OdoNum);
    set("DriverName", line.DriverName);
    set("DriverNum", line.DriverNum);
    row.fieldByName("MecOpen").setAsFloat(line.MecOpen);
    row.fieldByName("MecClose").setAsFloat(line.MecClose);
    row.fieldByName("ElecOpen").setAsFloat(line.ElecOpen);
    row.fieldByName("ElecClose").setAsFloat(line.ElecClose);
    set("OdoMeter", r.OdoMeter);
    const std::string attendant = r.Attendant;
    row.post();

    done.lines.push_back({r.Pump, r.Hose, r.Description, r.PPL, r.Quantity, r.Amount, r.InvLineCode,
                          r.InvLinePrice, r.InvLineQty});
    // What the receipt's line writers clear once a line is written.
    r.Pump.clear();
    r.Hose.clear();
    r.Description.clear();
    r.Quantity.clear();
    r.Amount = Currency{};
    r.InvLineCode.clear();
    r.InvLineQty.clear();
    r.InvLinePrice = Currency{};

    if (!line.FuelSale) {
        AddSundrySale(line.Description, line.TotalCurr, line.Quantity, line.PluCode);
        AddSpecialSundrySale(line.Description, line.Standalone, line.TotalCurr, line.Quantity, line.PluCode);
        AddSpecialSundrySale1(line.Description, line.Standalone, line.TotalCurr, line.Quantity, line.PluCode);
        AddSunTemp(pluText, attendant, line.TotalCurr, quantityText, line.Description);
        AddSunHist(pluText, attendant, line.TotalCurr, quantityText, line.Description, env.settings.CurrentShift);
    } else {
        AddAttendantSale(line.Attendant, 1, line.Quantity, line.TotalCurr);
        AddPumpHist(line, env.settings.CurrentShift);
        AddPumpHistTemp(line, env.settings.CurrentShift);
    }
}

void SaleCompletion::clearAfterReceipt()
{
    // What the closing-block and firm's totals writers clear once the receipt is written.
    PrintReceipt& r = sale_.ReceiptData;
    r.Change = Currency{};
    r.OrderNum.clear();
    r.Attendant.clear();
    r.InvSubTotal = r.InvVatTotal = r.InvAmountDue = r.InvTendered = r.InvChange = Currency{};
    sale_.receiptTexts = {};
}

void SaleCompletion::refuse(const std::string& reason)
{
    auto& env = sale_.environment();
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
    env.prompter.error("The sale could not be completed and nothing of it was recorded.\n\r"
                       "The sale is still open: please try again or call your supervisor.\n\r" +
                       reason);
}

}  // namespace qem::till
