/*
 * Shows the deliveries waiting on a pump's stack and moves a chosen one into the sale. pumpStack
 * gives the rows with their Number; TakePumpSale takes that Number back as text, reads the row,
 * deletes it and adds the fuel line in one transaction over both databases. The sale's own record,
 * the stack display and the offer of linked items follow after the commit, so a failed take leaves
 * the sale as it was.
 */
#include "till/core/pumpsale/pumpring.h"

#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/sale/saletemptable.h"

#include <algorithm>
#include <charconv>

namespace qem::till::core::pumpsale {

namespace {

constexpr const char* kPumpRingDisplay = "Display";

// The delivery as it leaves the stack: the receipt record's fields and the values the fuel line
// takes that the record keeps only as text.
struct TakenDelivery {
    sale::PrintReceipt receipt;
    db::Value date;
    db::Value time;
};

// Starts from a copy of the sale's current record, so fields the stack row does not have, such as
// Invoice, keep their values. The table must stand on the delivery's row, so this comes before the
// row is deleted.
TakenDelivery readDelivery(db::Table& display, const sale::PrintReceipt& current, const std::string& cashierName)
{
    namespace f = field::Display;
    auto text = [&display](db::FieldName name) { return display.fieldByName(name).asString(); };
    auto number = [&display](db::FieldName name) { return display.fieldByName(name).asFloat(); };
    TakenDelivery taken{current, display.fieldByName(f::DATE).value(), display.fieldByName(f::TIME).value()};
    sale::PrintReceipt& r = taken.receipt;
    r.SaleDate = text(f::DATE);
    r.SaleTime = text(f::TIME);
    r.Description = text(f::FuelType);
    r.Attendant = text(f::Attendant);
    r.Joggie = r.Attendant;
    r.Pump = text(f::Pump);
    r.Hose = text(f::Hose);
    r.Quantity = text(f::Quantity);
    r.PPL = db::moneyOf(display.fieldByName(f::UnitCost));
    r.Amount = db::moneyOf(display.fieldByName(f::TotalCurr));
    r.FuelSale = text(f::FuelSale);
    r.SaleCashier = cashierName;
    r.SaleType = text(f::SaleType);
    r.Debtor = display.fieldByName(f::Debtor).asBoolean();
    r.AccNum = text(f::AccNum);
    r.AccName = text(f::AccName);
    r.RegNum = text(f::RegNum);
    // Looks the grade up by the fuel name, so Description has to be filled before this.
    r.GradeCost = GradeCostPrice(r.Description);
    // The fleet number travels in the receipt's Address field; AddFuelLine writes it back to
    // FleetNum.
    r.Address = text(f::FleetNum);
    r.OrderNum = text(f::OrderNum);
    r.OdoMeter = text(f::OdoNum);
    r.DriverName = text(f::DriverName);
    r.DriverNum = text(f::DriverNum);
    r.MecOpen = number(f::MecOpen);
    r.MecClose = number(f::MecClose);
    r.ElecOpen = number(f::ElecOpen);
    r.ElecClose = number(f::ElecClose);
    return taken;
}

// AddFuelLine: the fuel line carries its whole amount, VAT included, in UnitCost and TotalCurr.
void AddFuelLine(const TakenDelivery& taken)
{
    namespace f = field::SaleTemp;
    const sale::PrintReceipt& r = taken.receipt;
    // A delivery of 20 litres at 10.00 with a total of 200.00 gives 200.00 in both UnitCost and
    // TotalCurr, 10.00 in PPL and 0 in VAT. Code that multiplies UnitCost by Quantity would be
    // wrong for such a line. Date and time come from the table values, not from the receipt's
    // texts, so they need no parsing.
    sale::SaleTempTable().append({
        {f::DATE, taken.date},
        {f::TIME, taken.time},
        {f::PumpTime, taken.time},
        {f::Description, r.Description},
        {f::Attendant, r.Attendant},
        {f::Cashier, r.SaleCashier},
        {f::Pump, sale::typedText(r.Pump)},
        {f::Hose, sale::typedText(r.Hose)},
        {f::Quantity, sale::typedText(r.Quantity)},
        {f::UnitCost, db::moneyValue(r.Amount)},
        {f::TotalCurr, db::moneyValue(r.Amount)},
        {f::PPL, db::moneyValue(r.PPL)},
        {f::VAT, db::moneyValue(text::Currency{})},
        {f::FuelSale, db::Value::boolean(true)},
        {f::Invoice, r.Invoice},
        {f::SaleType, r.SaleType},
        {f::Debtor, db::Value::boolean(r.Debtor)},
        {f::AccNum, r.AccNum},
        {f::AccName, r.AccName},
        {f::RegNum, r.RegNum},
        {f::PurcCost, db::moneyValue(r.GradeCost)},
        {f::FleetNum, r.Address},
        {f::OrderNum, r.OrderNum},
        {f::OdoNum, r.OdoMeter},
        {f::DriverName, r.DriverName},
        {f::DriverNum, r.DriverNum},
        {f::MecOpen, db::Value::number(r.MecOpen)},
        {f::MecClose, db::Value::number(r.MecClose)},
        {f::ElecOpen, db::Value::number(r.ElecOpen)},
        {f::ElecClose, db::Value::number(r.ElecClose)},
    });
}

}  // namespace

namespace {

// The delivery's time as the cashier reads times: the regional format, whole seconds.
std::string timeOfDelivery(const db::Field& time)
{
    // A delivery without a time shows as blank.
    if (time.isNull())
        return {};
    // Rounds down: 14:05:09.730 is shown as 14:05:09.
    return text::timeToStr(clock::LocalDateTime(std::chrono::floor<std::chrono::seconds>(time.asTime())));
}

}  // namespace

std::vector<StackedDelivery> pumpStack(int pump)
{
    namespace f = field::Display;
    std::vector<StackedDelivery> rows;
    db::Table display("DispData", kPumpRingDisplay);
    display.open();
    for (display.first(); !display.eof(); display.next()) {
        // A row without a pump belongs to no stack, so it is left out whichever pump is asked for.
        if (display.fieldByName(f::Pump).isNull() || display.fieldByName(f::Pump).asInteger() != pump)
            continue;
        rows.push_back({static_cast<int>(display.fieldByName(f::Number).asInteger()),
                        timeOfDelivery(display.fieldByName(f::TIME)), display.fieldByName(f::Attendant).asString(),
                        display.fieldByName(f::FuelType).asString(), db::moneyOf(display.fieldByName(f::UnitCost)),
                        display.fieldByName(f::Quantity).asFloat(), db::moneyOf(display.fieldByName(f::TotalCurr))});
    }
    display.close();
    return rows;
}

text::Currency GradeCostPrice(std::string_view gradeName)
{
    // A grade not on file and a database error both give a cost of zero. Catching the error here
    // keeps it from reaching TakePumpSale, where it would make the whole take fail for want of a
    // cost price.
    try {
        db::Table grade("ConfigData", "Grade");
        grade.open();
        grade.setIndexName("GName");
        const text::Currency cost =
            grade.findKey({gradeName}) ? db::moneyOf(grade.fieldByName(field::Grade::Price2)) : text::Currency{};
        grade.close();
        return cost;
    } catch (const db::DbError&) {
        return {};
    }
}

bool PumpRing::SaleAllowsPumpSale()
{
    // One line from a pump or one debtor line is enough to refuse. Pump is text, so a value that
    // is no number, or 0, counts as no pump; shop lines of that kind don't stand in the way, and
    // an empty sale allows the delivery.
    return std::ranges::none_of(sale::SaleTempTable().lines(), [](const sale::SaleTempLine& line) {
        const auto pump = text::tryStrToInt(line.Pump);
        return (pump && *pump > 0) || line.Debtor;
    });
}

TakeResult PumpRing::TakePumpSale(std::string_view number, const std::string& cashierName)
{
    TakeResult result;
    int key = 0;
    // The whole text has to be a number: "12" is taken, while "12a", " 12" and an empty text
    // return the default result before a table is opened.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), key);
    if (error != std::errc{} || end != number.data() + number.size())
        return result;
    // Declared outside the try block because the sale's record is filled from it after the commit.
    std::optional<TakenDelivery> taken;
    try {
        // The stack row goes and the sale line comes in one commit: a failure in between leaves
        // the delivery on its stack instead of nowhere.
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("DispData")});
        db::Table display("DispData", kPumpRingDisplay);
        display.open();
        // The row may have gone since the stack was listed; then nothing is changed and the result
        // keeps its default outcome.
        if (!display.findKey({key})) {
            display.close();
            return result;
        }
        // With both settings off the rule is skipped, and one sale can collect several deliveries.
        const bool ruleApplies = settings_.TaggingEnabled || settings_.UlmaqMode;
        if (ruleApplies && !SaleAllowsPumpSale()) {
            display.close();
            // Rolled back before the message, which waits for the cashier: the transaction must
            // not stay open over both databases for that long.
            work.rollback();
            sale_.environment().prompter.error("Cannot Collect Multiple Sales If Debtor Sale In Progress ");
            result.outcome = TakeOutcome::Refused;
            return result;
        }
        taken = readDelivery(display, sale_.ReceiptData, cashierName);
        display.deleteRecord();
        display.close();
        AddFuelLine(*taken);
        work.commit();
    } catch (const std::exception&) {
        // Reached before the sale's record is assigned, so ReceiptData and SaleInProgress are
        // still as they were.
        result.outcome = TakeOutcome::Failed;
        return result;
    }
    // The sale's record follows the delivery only once the delivery is really in the sale.
    sale_.ReceiptData = taken->receipt;
    // The cashier's name was needed for the fuel line, which has it by now; the sale's record does
    // not keep it.
    sale_.ReceiptData.SaleCashier.clear();
    sale_.SaleInProgress = true;
    result.outcome = TakeOutcome::Taken;
    // The hook is optional, and calling an empty std::function would throw.
    if (sale_.environment().hooks.RefreshStackStates)
        sale_.environment().hooks.RefreshStackStates();
    // A block of its own, because the delivery is already committed: an error while looking for
    // linked items must not turn Taken into a failure. linkedAttendant then stays empty, as it
    // does when the attendant has none.
    try {
        result.linkedAttendant = attendantWithLinkedItems(sale_.ReceiptData.Attendant);
    } catch (const std::exception&) {
        // The linked items stay with the attendant; the cashier can ring them by code.
    }
    return result;
}

}  // namespace qem::till::core::pumpsale
