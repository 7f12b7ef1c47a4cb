/*
 * Turns the cashier's entries into SaleTemp rows and derives the totals, boxes and flags on screen
 * from them. The table is the source: CalCulateSales rereads it, so entries and edits run it after
 * their change. Removing a line or cancelling the sale puts fuel back on its stack, deletes the
 * rows and writes a void record in one commit, and only then updates the screen state. Stack
 * handling comes through optional hooks, tested before each call.
 */
#include "till/core/sale/opensale.h"

#include "platform/db/moneyfield.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/display.h"
#include "till/core/sale/cashdroplimit.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecalculation.h"
#include "till/core/sale/salecodes.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/sale/shifttables.h"
#include "till/core/sale/voidlog.h"
#include "till/core/settings/tillsettings.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace qem::till::core::sale {

namespace {

// Event numbers for SignalSoundEvent.
constexpr int kDoError = 3;
constexpr int kDoGoodScan = 6;
constexpr int kDoBadScan = 7;

// With the symbol R and two decimals, 12.5 shows as "R  12.50".
std::string boxText(text::Currency amount)
{
    const auto& regional = text::RegionalSettings::current();
    return regional.currencySymbol + "  " +
           floatToStrF(amount, text::FloatFormat::Number, 18, regional.currencyDecimals, regional);
}

// Refuses empty text, signs and decimal points. The lambda takes an unsigned char because isdigit
// is undefined for negative values.
bool allDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

struct Stamp {
    db::Value date;
    db::Value time;
};

// Date and time come from a single clock reading, so a line rung at midnight cannot pair one day's
// date with the other day's time.
Stamp stampOf(const clock::Clock& clock)
{
    const auto now = clock.now();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    return {db::Value::date(db::Date{day}), db::Value::time(now - day)};
}

// A rung line's values with the moment it was rung.
LineValues stampedLine(const ShopLine& line, const db::Value& date, const db::Value& time)
{
    LineValues values = line.values;
    values.emplace_back(field::SaleTemp::DATE, date);
    values.emplace_back(field::SaleTemp::TIME, time);
    return values;
}

}  // namespace

std::string stockTableName(const SaleSettings& settings)
{
    return qem::till::core::settings::stockTableName(settings.StockTableSuffix);
}

// Sorts by value first and by spelling second. With four pumps "3" is a pump number, but "2.5" and
// "-1" are NotANumber although they parse. Numbers above the pump count and up to kHighestPump are
// BeyondPumps.
CodeKind classifyCode(std::string_view text, int pumpCount)
{
    if (text.empty())
        return CodeKind::Empty;
    const auto value = text::tryStrToFloat(text);
    if (!value)
        return CodeKind::NotANumber;
    if (*value > kHighestPump)
        return CodeKind::Product;
    if (*value <= pumpCount)
        return allDigits(text) ? CodeKind::PumpNumber : CodeKind::NotANumber;
    return CodeKind::BeyondPumps;
}

OpenSale::OpenSale(SaleEnvironment& environment) : env_(environment) {}

// Rebuilds the derived state from the table. It sets SaleInProgress but never clears it; that is
// left to the methods that empty or finish a sale.
void OpenSale::CalCulateSales()
{
    // Zeroed first, so that an exception from the table read leaves no old excess behind.
    CashDropExcess = text::Currency{};
    const auto lines = SaleTempTable().lines();

    const SaleCalculation calc = calculateSale(lines);
    totals = calc.totals;
    ReceiptData.FuelDescription = calc.fuelDescription;
    ReceiptData.Litres = calc.litres;
    ReceiptData.PumpTotal = calc.pumpTotal;
    // Without an amount on any line, the receipt's subtotal, VAT and amount keep their former
    // values.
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
    // A limit that is no amount leaves the warning as it was. Reaching the limit is not enough:
    // with 1500 in the drawer, a float of 500 and a limit of 1000, the excess of 1000 does not
    // flash.
    if (const auto limit = text::tryStrToCurr(env_.settings.CashDrawerLimitText))
        cashDropFlashing = CashDropExcess > *limit;
}

// Opens no window itself: the outcome tells the caller what to do next. Empty text rings the sale
// off, a small whole number asks for a pump's stack, and a larger number is looked up as an item.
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
            const auto lines = SaleTempTable().lines();
            // One line marked for a debtor is enough to send the whole sale to the account
            // ring-off.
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
        // classifyCode let through digits only, with a value no higher than the pump count, so
        // stoi can neither fail nor overflow here.
        const int pump = std::stoi(std::string(code));
        // Without the hook a pump counts as having nothing outstanding.
        const int stacked = env_.hooks.GetCurrentStack ? env_.hooks.GetCurrentStack(pump) : 0;
        if (stacked < 1) {
            env_.devices.SignalSoundEvent(kDoError);
            env_.prompter.error("There is no money outstanding for Pump " + std::string(code));
            result.outcome = EntryOutcome::NoStack;
        } else {
            result.outcome = EntryOutcome::RingPump;
            result.pump = pump;
            changeLabel = text::RegionalSettings::current().currencySymbol + " 0.00  ";
        }
        break;
    }
    case CodeKind::Product:
        try {
            ringCode(code, *text::tryStrToFloat(code), result);
        } catch (const std::exception&) {
            // A code that does not look up cleanly rings nothing; the field is emptied.
            result.outcome = EntryOutcome::Nothing;
        }
        break;
    case CodeKind::NotANumber:
    case CodeKind::BeyondPumps:
        break;
    }
    // Runs for every outcome, so the screen agrees with the table even when nothing was rung.
    CalCulateSales();
    return result;
}

// Takes shop items only: a pump number or unreadable text is answered as NotOnStockFile. Unlike
// BitBtn1Click, it lets exceptions from the lookup through to the caller.
EntryResult OpenSale::ringShopCode(std::string_view code)
{
    EntryResult result;
    const auto value = text::tryStrToFloat(code);
    if (value && classifyCode(code, env_.settings.PumpCount) == CodeKind::Product)
        ringCode(code, *value, result);
    else
        result.outcome = EntryOutcome::NotOnStockFile;
    CalCulateSales();
    return result;
}

// Tries three lookups in turn: the whole code as a stock item, its first six characters as a
// weighed item, and the same six as a pack. For "2001230015004" the last two look for 200123.
void OpenSale::ringCode(std::string_view code, double value, EntryResult& result)
{
    const Stamp stamp = stampOf(env_.clock);
    // A code of six characters or fewer stays whole, so the second lookup then repeats the first
    // and the search goes on to the packs.
    const std::string itemCode(code.substr(0, 6));
    db::Table stock("PermData", stockTableName(env_.settings));
    stock.open();
    if (stock.findKey({value})) {
        env_.devices.SignalSoundEvent(kDoGoodScan);
        // Built before the table is closed, because the line is taken from the record findKey
        // stands on.
        const ShopLine line = stockItemLine(stock);
        stock.close();
        addShopLine(line, stamp.date, stamp.time);
        result.outcome = EntryOutcome::ShopLines;
        return;
    }
    const double itemValue = text::strToFloat(itemCode);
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
    // The header is appended directly, so unlike the pack's items it gets no attendant, cashier or
    // fuel flag from addShopLine.
    SaleTempTable().append(stampedLine(header, stamp.date, stamp.time));
    AddComboSale(itemCode, header.description);
    for (const auto& item : items)
        addShopLine(item, stamp.date, stamp.time);
    work.commit();
    // Sounds only after the commit, so a pack that failed half-way gives no good-scan signal.
    env_.devices.SignalSoundEvent(kDoGoodScan);
    result.outcome = EntryOutcome::ShopLines;
}

// Stores one shop line and shows it on the pole. The totals member is not touched here; callers
// get it up to date through CalCulateSales.
void OpenSale::addShopLine(const ShopLine& line, const db::Value& date, const db::Value& time)
{
    namespace f = field::SaleTemp;
    changeLabel = text::RegionalSettings::current().currencySymbol + " 0.00  ";
    // The first shop line settles the attendant when none is set, and later lines reuse that name.
    if (ReceiptData.Attendant.empty())
        ReceiptData.Attendant = cashierLabel;
    LineValues values = stampedLine(line, date, time);
    values.emplace_back(f::Attendant, ReceiptData.Attendant);
    values.emplace_back(f::Cashier, cashierLabel);
    values.emplace_back(f::FuelSale, db::Value::boolean(false));
    SaleTempTable saleTemp;
    saleTemp.append(values);
    // Read back after the append, so the running total on the pole includes the new line.
    const auto lines = saleTemp.lines();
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
    // An answer that is no number counts as 1, which the lower bound below then refuses.
    const double q = text::tryStrToFloat(answer).value_or(1);
    // The bounds themselves are refused: 9999 and 1.5 pass, 10000 and 1 do not.
    if (q >= 10000) {
        env_.prompter.error("You cannot multiply more then a 10000 items!");
        return;
    }
    if (q <= 1) {
        env_.prompter.error("You cannot multiply less then  1 !");
        return;
    }
    SaleTempTable saleTemp;
    const auto lines = saleTemp.lines();
    if (lines.empty()) {
        CalCulateSales();
        return;
    }
    const SaleTempLine& line = lines.back();
    // Fuel is tested first, so its quantity stays as it was delivered by the pump line. For a
    // weighed line of 0.5 a factor of 3 stores 1.5; any other line simply stores 3.
    if (line.FuelSale) {
        env_.prompter.error("You cannot change a Fuel Quantity!");
    } else if (line.isWeighed()) {
        // A weighed line's amounts are those of the whole line: q packs of that weight.
        saleTemp.change(line.Number, {{f::Quantity, db::Value::number(line.Quantity * q)},
                                      {f::UnitCost, db::moneyValue(line.UnitCost * q)},
                                      {f::VAT, db::moneyValue(line.VAT * q)},
                                      {f::TotalCurr, db::moneyValue(line.TotalCurr * q)},
                                      {f::PurcCost, db::moneyValue(line.PurcCost * q)},
                                      {f::LineVAT, db::moneyValue(line.LineVAT * q)},
                                      {f::LineTotal, db::moneyValue(line.LineTotal * q)}});
    } else {
        // From the unit values, so that a second '*' on the line does not compound.
        saleTemp.change(line.Number, {{f::Quantity, db::Value::number(q)},
                                      {f::LineVAT, db::moneyValue(line.VAT * q)},
                                      {f::LineTotal, db::moneyValue(line.TotalCurr * q)}});
    }
    // Has to come before the pole call, which shows the recalculated totals; the local line still
    // holds the old amounts.
    CalCulateSales();
    showPoleItem(line.FuelSale ? std::string() : line.Description, totals.lineAmount, totals.runningTotal);
}

// With the lock switched off nobody is asked, and typed receives the configured password as if it
// had been entered.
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
    // Stays on until removeLine switches it off.
    SaleGridEditMode = true;
    CalCulateSales();
    return true;
}

// Voids a single line. The edit mode ends whether or not the password is accepted, and a number
// that is no longer in the table changes nothing.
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
        // Covers both databases, since a fuel line moves from TempData to DispData. The block ends
        // the transaction before the stack display is refreshed.
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("DispData")});
        SaleTempTable saleTemp;
        removed = saleTemp.line(number);
        if (!removed) {
            CalCulateSales();
            return;
        }
        // Linked items go back to their attendant while the line still exists, in the same commit.
        if (removed->FuelSale)
            ReturnLineToStack(*removed);
        else if (env_.hooks.ReturnLinkedLine)
            env_.hooks.ReturnLinkedLine(removed->Number);
        saleTemp.remove(number);
        // Asked before the commit, but SaleInProgress is cleared only after it, so a failed commit
        // leaves the sale marked as open.
        const bool empty = saleTemp.empty();
        // The void row carries the removed line's amount, and its number's counter advances in the
        // same commit.
        const auto voidNumber = addVoidRow(VoidTable::OpenSale, cashierLabel, env_.clock.now(), removed->countedAmount());
        domain::documents::commitWithCounters(work, {voidNumber});
        if (empty)
            SaleInProgress = false;
    }
    if (removed->FuelSale && env_.hooks.RefreshStackStates)
        env_.hooks.RefreshStackStates();
    CalCulateSales();
}

// Returns false only when the password is refused, and then the sale is untouched.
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
        // Brings the totals in line with the table before the void amount is taken from them. With
        // the lock on, the amount is that of the last calculation.
        CalCulateSales();
    }
    const text::Currency total = totals.runningTotal;
    bool returnedFuel = false;
    {
        // The fuel lines reach their stacks and leave the sale together, never twice.
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("DispData")});
        SaleTempTable saleTemp;
        for (const auto& line : saleTemp.lines()) {
            if (line.FuelSale) {
                ReturnLineToStack(line);
                returnedFuel = true;
            }
        }
        // Must run before the table is cleared, while the lines the linked items belong to still
        // exist.
        if (env_.hooks.ReturnLinkedLines)
            env_.hooks.ReturnLinkedLines();
        saleTemp.clear();
        domain::documents::commitWithCounters(work,
                                              {addVoidRow(VoidTable::OpenSale, cashierLabel, env_.clock.now(), total)});
    }
    // Reset only after the commit, so an exception above leaves the totals standing.
    totals = {};
    if (returnedFuel && env_.hooks.RefreshStackStates)
        env_.hooks.RefreshStackStates();
    if (!locked && env_.settings.PoleDisplayEnabled)
        env_.devices.StartPoleIdle();
    ClearSale();
    return true;
}

// Shop lines keep their own attendant. The changes share no transaction here, so a failure
// half-way leaves the earlier lines changed.
void OpenSale::setFuelLinesAttendant(std::string_view attendant)
{
    SaleTempTable saleTemp;
    for (const auto& line : saleTemp.lines()) {
        if (line.FuelSale)
            saleTemp.change(line.Number, {{field::SaleTemp::Attendant, attendant}});
    }
}

// Leaves totals and ReceiptData alone, so a caller starting a new sale sets the receipt fields
// itself.
void OpenSale::ClearSale()
{
    try {
        SaleTempTable().clear();
    } catch (const std::exception&) {
        // The screen is cleared all the same; the lines show again at the next calculation.
    }
    boxes = {};
    saleInProgressFlashing = false;
    SaleInProgress = false;
}

// Resets the screen state only and does not touch SaleTemp. Of the totals just the running total
// is zeroed; the others stay readable.
void OpenSale::finishCompletedSale()
{
    SaleInProgress = false;
    saleInProgressFlashing = false;
    boxes = {};
    totals.runningTotal = text::Currency{};
    if (env_.settings.PoleDisplayEnabled)
        env_.devices.StartPoleIdle();
}

void OpenSale::showBoxes()
{
    boxes = {boxText(totals.runningSubTotal), boxText(totals.runningVat), boxText(totals.runningTotal)};
}

// Tests the pole setting here, so callers need not.
void OpenSale::showPoleItem(std::string_view description, text::Currency lineAmount, text::Currency total)
{
    if (env_.settings.PoleDisplayEnabled)
        env_.devices.ShowPoleItem(description, lineAmount, total);
}

// Only appends the Display row. The caller must delete the sale line in the same transaction, or
// the fuel would stand both in the sale and on the stack. Shop lines are ignored.
void ReturnLineToStack(const SaleTempLine& line)
{
    if (!line.FuelSale)
        return;
    // UnitCost takes the line's price per litre, not its UnitCost.
    const row::Display stackRow{.DATE = line.DATE,
                                .TIME = line.TIME,
                                .Attendant = line.Attendant,
                                .Pump = pumpNumber(line.Pump),
                                .Hose = pumpNumber(line.Hose),
                                .FuelType = line.Description,
                                .UnitCost = line.PPL,
                                .Quantity = line.Quantity,
                                .TotalCurr = line.TotalCurr,
                                .FuelSale = true,
                                .SaleType = line.SaleType,
                                .Debtor = line.Debtor,
                                .AccNum = line.AccNum,
                                .AccName = line.AccName,
                                .RegNum = line.RegNum};
    tables::rows::appendRow("DispData", "Display", stackRow);
}

}  // namespace qem::till::core::sale
