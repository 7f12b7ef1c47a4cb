#include "till/core/sale/opensale.h"

#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/core/sale/cashdroplimit.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/salecalculation.h"
#include "till/core/sale/shifttables.h"
#include "till/core/sale/voidlog.h"
#include "till/core/settings/tillsettings.h"
#include "till/core/sale/salecodes.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace qem::till {

namespace {

constexpr int kDoError = 3;
constexpr int kDoGoodScan = 6;
constexpr int kDoBadScan = 7;

std::string boxText(Currency amount)
{
    const auto& regional = RegionalSettings::current();
    return regional.currencySymbol + "  " +
           floatToStrF(amount, FloatFormat::Number, 18, regional.currencyDecimals, regional);
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

struct Stamp {
    db::Value date;
    db::Value time;
};

Stamp stampOf(const Clock& clock)
{
    const auto now = clock.now();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    return {db::Value::date(db::Date{day}), db::Value::time(now - day)};
}

}  // namespace

std::string stockTableName(const SaleSettings& settings) { return qem::stockTableName(settings.StockTableSuffix); }

CodeKind classifyCode(std::string_view text, int pumpCount)
{
    if (text.empty())
        return CodeKind::Empty;
    const auto value = tryStrToFloat(text);
    if (!value)
        return CodeKind::NotANumber;
    if (*value > kHighestPump)
        return CodeKind::Product;
    if (*value <= pumpCount)
        return allDigits(text) ? CodeKind::PumpNumber : CodeKind::NotANumber;
    return CodeKind::BeyondPumps;
}

OpenSale::OpenSale(SaleEnvironment& environment) : env_(environment) {}

void OpenSale::CalCulateSales()
{
    CashDropExcess = Currency{};
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    const auto lines = readSaleTemp(saleTemp);
    saleTemp.close();

    const SaleCalculation calc = calculateSale(lines);
    totals = calc.totals;
    ReceiptData.FuelDescription = calc.fuelDescription;
    ReceiptData.Litres = calc.litres;
    ReceiptData.PumpTotal = calc.pumpTotal;
    if (calc.anyLineHasAmount) {
        ReceiptData.SubTotal = totals.runningSubTotal;
        ReceiptData.Vat = totals.runningVat;
        ReceiptData.Amount = totals.runningTotal;
        showBoxes();
        SaleInProgress = true;
    }
    saleInProgressFlashing = calc.lastLineHasAmount;
    if (lines.empty()) {
        // An emptied sale shows no totals of the lines that were in it.
        boxes = {};
        if (env_.settings.PoleDisplayEnabled)
            env_.devices.StartPoleIdle();
    }
    if (calc.lastLineIsFuel)
        showPoleItem(ReceiptData.FuelDescription, totals.lineAmount, totals.runningTotal);

    CashDropExcess = CheckCashDropLimit();
    if (const auto limit = tryStrToCurr(env_.settings.CashDrawerLimitText))
        cashDropFlashing = CashDropExcess > *limit;
}

EntryResult OpenSale::BitBtn1Click(std::string_view code)
{
    EntryResult result;
    switch (classifyCode(code, env_.settings.PumpCount)) {
    case CodeKind::Empty:
        if (!SaleInProgress)
            break;
        if (env_.settings.UlmaqMode) {
            ReceiptData.Invoice = ReadInvoiceNumber();
            result.outcome = EntryOutcome::UlmaqRingOff;
            break;
        }
        {
            db::Table saleTemp("TempData", kSaleTemp);
            saleTemp.open();
            const auto lines = readSaleTemp(saleTemp);
            saleTemp.close();
            if (std::ranges::any_of(lines, [](const SaleTempLine& l) { return l.Debtor; })) {
                ReceiptData.Invoice = ReadInvoiceNumber();
                ReceiptData.PayType = "Debtor";
                result.outcome = EntryOutcome::AccountRingOff;
                result.firstLine = lines.front();
            } else {
                result.outcome = EntryOutcome::PaymentWindow;
            }
        }
        break;
    case CodeKind::PumpNumber: {
        const int pump = std::stoi(std::string(code));
        const int stacked = env_.hooks.GetCurrentStack ? env_.hooks.GetCurrentStack(pump) : 0;
        if (stacked < 1) {
            env_.devices.SignalSoundEvent(kDoError);
            env_.prompter.error("There is no money outstanding for Pump " + std::string(code));
            result.outcome = EntryOutcome::NoStack;
        } else {
            result.outcome = EntryOutcome::RingPump;
            result.pump = pump;
            changeLabel = RegionalSettings::current().currencySymbol + " 0.00  ";
        }
        break;
    }
    case CodeKind::Product:
        try {
            ringCode(code, *tryStrToFloat(code), result);
        } catch (const std::exception&) {
            // A code that does not look up cleanly rings nothing; the field is emptied.
            result.outcome = EntryOutcome::Nothing;
        }
        break;
    case CodeKind::NotANumber:
    case CodeKind::BeyondPumps:
        break;
    }
    CalCulateSales();
    return result;
}

EntryResult OpenSale::ringShopCode(std::string_view code)
{
    EntryResult result;
    const auto value = tryStrToFloat(code);
    if (value && classifyCode(code, env_.settings.PumpCount) == CodeKind::Product)
        ringCode(code, *value, result);
    else
        result.outcome = EntryOutcome::NotOnStockFile;
    CalCulateSales();
    return result;
}

void OpenSale::ringCode(std::string_view code, double value, EntryResult& result)
{
    const Stamp stamp = stampOf(env_.clock);
    const std::string itemCode(code.substr(0, 6));
    db::Table stock("PermData", stockTableName(env_.settings));
    stock.open();
    if (stock.findKey({value})) {
        env_.devices.SignalSoundEvent(kDoGoodScan);
        const ShopLine line = stockItemLine(stock);
        stock.close();
        addShopLine(line, stamp.date, stamp.time);
        result.outcome = EntryOutcome::ShopLines;
        return;
    }
    const double itemValue = strToFloat(itemCode);
    if (stock.findKey({itemValue})) {
        const ShopLine line = weighedItemLine(code, itemCode, stock);
        stock.close();
        addShopLine(line, stamp.date, stamp.time);
        result.outcome = EntryOutcome::ShopLines;
        return;
    }
    stock.close();

    db::Table packs("PermData", "StockCom");
    packs.open();
    if (!packs.findKey({itemValue})) {
        packs.close();
        env_.devices.SignalSoundEvent(kDoBadScan);
        result.outcome = EntryOutcome::NotOnStockFile;
        return;
    }
    const ShopLine header = packHeaderLine(itemCode, packs);
    const auto items = packItemLines(packs);
    packs.close();

    // The pack's lines and its count go in together: a failure half-way rings none of them.
    db::Transaction work({db::Database::fromAlias("TempData")});
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    saleTemp.append();
    for (const auto& [name, v] : header.values)
        saleTemp.fieldByName(name).setValue(v);
    saleTemp.fieldByName(field::SaleTemp::DATE).setValue(stamp.date);
    saleTemp.fieldByName(field::SaleTemp::TIME).setValue(stamp.time);
    saleTemp.post();
    saleTemp.close();
    AddComboSale(itemCode, header.description);
    for (const auto& item : items)
        addShopLine(item, stamp.date, stamp.time);
    work.commit();
    env_.devices.SignalSoundEvent(kDoGoodScan);
    result.outcome = EntryOutcome::ShopLines;
}

void OpenSale::addShopLine(const ShopLine& line, const db::Value& date, const db::Value& time)
{
    namespace f = field::SaleTemp;
    changeLabel = RegionalSettings::current().currencySymbol + " 0.00  ";
    if (ReceiptData.Attendant.empty())
        ReceiptData.Attendant = cashierLabel;
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    saleTemp.append();
    for (const auto& [name, v] : line.values)
        saleTemp.fieldByName(name).setValue(v);
    saleTemp.fieldByName(f::DATE).setValue(date);
    saleTemp.fieldByName(f::TIME).setValue(time);
    saleTemp.fieldByName(f::Attendant).setValue(ReceiptData.Attendant);
    saleTemp.fieldByName(f::Cashier).setValue(cashierLabel);
    saleTemp.fieldByName(f::FuelSale).setAsBoolean(false);
    saleTemp.post();
    const auto lines = readSaleTemp(saleTemp);
    saleTemp.close();
    SaleInProgress = true;
    saleInProgressFlashing = true;
    showPoleItem(line.description, line.totalCurr, calculateSale(lines).totals.runningTotal);
}

void OpenSale::multiplyLastLine()
{
    namespace f = field::SaleTemp;
    if (!SaleInProgress)
        return;
    const std::string answer = env_.prompter.inputBox("Input quantity", "Total quantity for this line", "1");
    const double q = tryStrToFloat(answer).value_or(1);
    if (q >= 10000) {
        env_.prompter.error("You cannot multiply more then a 10000 items!");
        return;
    }
    if (q <= 1) {
        env_.prompter.error("You cannot multiply less then  1 !");
        return;
    }
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    saleTemp.last();
    const SaleTempLine line = readSaleTempLine(saleTemp);
    if (line.FuelSale) {
        saleTemp.close();
        env_.prompter.error("You cannot change a Fuel Quantity!");
    } else {
        saleTemp.edit();
        if (line.isWeighed()) {
            // A weighed line's amounts are those of the whole line: q packs of that weight.
            saleTemp.fieldByName(f::Quantity).setAsFloat(line.Quantity * q);
            saleTemp.fieldByName(f::UnitCost).setValue(moneyValue(line.UnitCost * q));
            saleTemp.fieldByName(f::VAT).setValue(moneyValue(line.VAT * q));
            saleTemp.fieldByName(f::TotalCurr).setValue(moneyValue(line.TotalCurr * q));
            saleTemp.fieldByName(f::PurcCost).setValue(moneyValue(line.PurcCost * q));
            saleTemp.fieldByName(f::LineVAT).setValue(moneyValue(line.LineVAT * q));
            saleTemp.fieldByName(f::LineTotal).setValue(moneyValue(line.LineTotal * q));
        } else {
            // From the unit values, so that a second '*' on the line does not compound.
            saleTemp.fieldByName(f::Quantity).setAsFloat(q);
            saleTemp.fieldByName(f::LineVAT).setValue(moneyValue(line.VAT * q));
            saleTemp.fieldByName(f::LineTotal).setValue(moneyValue(line.TotalCurr * q));
        }
        saleTemp.post();
        saleTemp.close();
    }
    CalCulateSales();
    showPoleItem(line.FuelSale ? std::string() : line.Description, totals.lineAmount, totals.runningTotal);
}

bool OpenSale::lcoPasswordAccepted(std::string& typed)
{
    if (!env_.settings.LockEndEnabled) {
        typed = env_.settings.LockPassword;
        return true;
    }
    const auto answer = env_.prompter.input({"Please Enter LCO Password", "", "", true});
    typed = answer.value_or("");
    return typed == env_.settings.LockPassword;
}

bool OpenSale::beginGridEdit()
{
    std::string typed;
    if (!lcoPasswordAccepted(typed)) {
        env_.prompter.error("Password not on File! Please Enter Password");
        return false;
    }
    SaleGridEditMode = true;
    CalCulateSales();
    return true;
}

void OpenSale::removeLine(int number)
{
    std::string typed;
    SaleGridEditMode = false;
    if (!lcoPasswordAccepted(typed)) {
        CalCulateSales();
        return;
    }
    std::optional<SaleTempLine> removed;
    {
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("DispData")});
        db::Table saleTemp("TempData", kSaleTemp);
        saleTemp.open();
        if (!saleTemp.findKey({number})) {
            saleTemp.close();
            CalCulateSales();
            return;
        }
        removed = readSaleTempLine(saleTemp);
        // Linked items go back to their attendant while the line still exists, in the same commit.
        if (removed->FuelSale)
            ReturnLineToStack(*removed);
        else if (env_.hooks.ReturnLinkedLine)
            env_.hooks.ReturnLinkedLine(removed->Number);
        saleTemp.deleteRecord();
        const bool empty = saleTemp.isEmpty();
        saleTemp.close();
        const auto voidNumber = addVoidRow(VoidTable::OpenSale, cashierLabel, env_.clock.now(), removed->countedAmount());
        commitWithCounters(work, {voidNumber});
        if (empty)
            SaleInProgress = false;
    }
    if (removed->FuelSale && env_.hooks.RefreshStackStates)
        env_.hooks.RefreshStackStates();
    CalCulateSales();
}

bool OpenSale::cancelSale()
{
    const bool locked = env_.settings.LockEndEnabled;
    if (locked) {
        std::string typed;
        if (!lcoPasswordAccepted(typed)) {
            env_.prompter.error("Password not on File! Please Enter Password");
            return false;
        }
    } else {
        CalCulateSales();
    }
    const Currency total = totals.runningTotal;
    bool returnedFuel = false;
    {
        // The fuel lines reach their stacks and leave the sale together, never twice.
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("DispData")});
        db::Table saleTemp("TempData", kSaleTemp);
        saleTemp.open();
        for (const auto& line : readSaleTemp(saleTemp)) {
            if (line.FuelSale) {
                ReturnLineToStack(line);
                returnedFuel = true;
            }
        }
        saleTemp.close();
        if (env_.hooks.ReturnLinkedLines)
            env_.hooks.ReturnLinkedLines();
        db::Database::fromAlias("TempData").emptyTable(kSaleTemp);
        commitWithCounters(work, {addVoidRow(VoidTable::OpenSale, cashierLabel, env_.clock.now(), total)});
    }
    totals = {};
    if (returnedFuel && env_.hooks.RefreshStackStates)
        env_.hooks.RefreshStackStates();
    if (!locked && env_.settings.PoleDisplayEnabled)
        env_.devices.StartPoleIdle();
    ClearSale();
    return true;
}

void OpenSale::setFuelLinesAttendant(std::string_view attendant)
{
    namespace f = field::SaleTemp;
    db::Table saleTemp("TempData", kSaleTemp);
    saleTemp.open();
    for (saleTemp.first(); !saleTemp.eof(); saleTemp.next()) {
        if (!readSaleTempLine(saleTemp).FuelSale)
            continue;
        saleTemp.edit();
        saleTemp.fieldByName(f::Attendant).setValue(attendant);
        saleTemp.post();
    }
    saleTemp.close();
}

void OpenSale::ClearSale()
{
    try {
        db::Database::fromAlias("TempData").emptyTable(kSaleTemp);
    } catch (const std::exception&) {
        // The screen is cleared all the same; the lines show again at the next calculation.
    }
    boxes = {};
    saleInProgressFlashing = false;
    SaleInProgress = false;
}

void OpenSale::finishCompletedSale()
{
    SaleInProgress = false;
    saleInProgressFlashing = false;
    boxes = {};
    totals.runningTotal = Currency{};
    if (env_.settings.PoleDisplayEnabled)
        env_.devices.StartPoleIdle();
}

void OpenSale::showBoxes()
{
    boxes = {boxText(totals.runningSubTotal), boxText(totals.runningVat), boxText(totals.runningTotal)};
}

void OpenSale::showPoleItem(std::string_view description, Currency lineAmount, Currency total)
{
    if (env_.settings.PoleDisplayEnabled)
        env_.devices.ShowPoleItem(description, lineAmount, total);
}

void ReturnLineToStack(const SaleTempLine& line)
{
    namespace f = field::Display;
    if (!line.FuelSale)
        return;
    db::Table display("DispData", "Display");
    display.open();
    display.append();
    if (line.DATE)
        display.fieldByName(f::DATE).setAsDate(*line.DATE);
    if (line.TIME)
        display.fieldByName(f::TIME).setAsTime(*line.TIME);
    display.fieldByName(f::FuelType).setValue(line.Description);
    display.fieldByName(f::Attendant).setValue(line.Attendant);
    display.fieldByName(f::Pump).setAsString(line.Pump);
    display.fieldByName(f::Hose).setAsString(line.Hose);
    display.fieldByName(f::Quantity).setAsFloat(line.Quantity);
    display.fieldByName(f::UnitCost).setValue(moneyValue(line.PPL));
    display.fieldByName(f::TotalCurr).setValue(moneyValue(line.TotalCurr));
    display.fieldByName(f::FuelSale).setAsBoolean(true);
    display.fieldByName(f::SaleType).setValue(line.SaleType);
    display.fieldByName(f::Debtor).setAsBoolean(line.Debtor);
    display.fieldByName(f::AccNum).setValue(line.AccNum);
    display.fieldByName(f::AccName).setValue(line.AccName);
    display.fieldByName(f::RegNum).setValue(line.RegNum);
    display.post();
    display.close();
}

}  // namespace qem::till
