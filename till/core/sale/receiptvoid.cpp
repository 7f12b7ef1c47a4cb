/*
 * Takes back a receipt that was already rung off and puts its lines into the open sale again.
 * VoidSale looks the receipt up and settles the refusals first, then does all table work in one
 * transaction: the pay-type total, the Void mark, the void row, the lines' return with their
 * reversed bookings, and the removal of their SaleMast rows. The lines must be copied out of
 * SaleMast before they are deleted there. The open sale's totals are rebuilt only after the
 * commit.
 */
#include "till/core/sale/receiptvoid.h"

#include "platform/db/moneyfield.h"
#include "platform/db/transaction.h"
#include "platform/text/floatformat.h"
#include "platform/text/timetext.h"
#include "tables/fieldnames.h"
#include "tables/rows/salemast.h"
#include "till/core/sale/salecodes.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/sale/shifttables.h"
#include "till/core/sale/voidlog.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace qem::till::core::sale {

namespace {

// Both the mark written to RepRec's PayType and the value tested for an earlier void, so the
// original pay type is gone from the row once it is set.
constexpr std::string_view VoidPayType = "Void";

// A copy of what the void needs from the RepRec row, so it outlives the closed table and still
// holds the pay type that markVoid overwrites.
struct ReceiptRecord {
    std::string payType;
    text::Currency total;
};

// A SaleMast line of the receipt with the figures of the open-sale line it came from: shop items
// sold by count carry their amounts per unit in the open sale, fuel and weighed lines whole.
struct VoidedLine {
    SaleTempLine line;
    text::Currency wholeAmount;  // the SaleMast TotalCur
    std::optional<db::Date> date;
    std::string timeText;
    std::string pumpTimeText;
};

// Reads the row the cursor stands on and does not move it. Empty numbers and amounts become zero
// and empty flags false, while an empty date stays empty.
VoidedLine voidedLineOf(db::Table& saleMast)
{
    const auto mast = row::SaleMast::read(saleMast);
    VoidedLine voided;
    SaleTempLine& line = voided.line;
    voided.date = mast.Date;
    voided.timeText = mast.Time;
    voided.pumpTimeText = mast.PumpTime;
    line.PluCode = mast.PluCode.value_or(0.0);
    line.Description = mast.Description;
    line.Attendant = mast.Attendant;
    line.Pump = pumpText(mast.Pump);
    line.Hose = pumpText(mast.Hose);
    line.Quantity = mast.Quantity.value_or(0.0);
    line.FuelSale = mast.FuelSale.value_or(false);
    line.SaleType = mast.SaleType;
    line.Debtor = mast.Debtor.value_or(false);
    line.AccNum = mast.AccNum;
    line.AccName = mast.AccName;
    line.RegNum = mast.RegNum;
    line.Standalone = mast.Standalone;
    line.FleetNum = mast.FleetNum;
    line.OdoNum = mast.OdoNum;
    line.DriverName = mast.DriverName;
    line.DriverNum = mast.DriverNum;
    line.MecOpen = mast.MecOpen.value_or(0.0);
    line.MecClose = mast.MecClose.value_or(0.0);
    line.ElecOpen = mast.ElecOpen.value_or(0.0);
    line.ElecClose = mast.ElecClose.value_or(0.0);
    voided.wholeAmount = mast.TotalCur.value_or(text::Currency());

    // The zero test also protects the division below. Three units with a whole total of 30.00 give
    // TotalCurr 10.00, while wholeAmount stays 30.00 for the bookings that need the full figure.
    const bool perUnit = line.PluCode > kHighestPump && !line.isWeighed() && line.Quantity != 0;
    const auto unit = [&](text::Currency whole) { return perUnit ? whole / line.Quantity : whole; };
    line.TotalCurr = unit(voided.wholeAmount);
    line.UnitCost = unit(mast.UnitCost.value_or(text::Currency()));
    line.VAT = unit(mast.VAT.value_or(text::Currency()));
    // Unlike VAT just above, this stays the VAT of the whole line even for items sold by count.
    line.LineVAT = mast.VAT.value_or(text::Currency());
    line.PurcCost = mast.PPL_Cost.value_or(text::Currency());
    // The price per unit of quantity is worked out again from the total: 800.00 for a quantity of
    // 40 gives 20.00. A zero quantity leaves PPL at its default.
    if (line.FuelSale && line.Quantity != 0)
        line.PPL = voided.wholeAmount / line.Quantity;
    return voided;
}

// The SaleMast times are the regional time texts; one that cannot be read leaves the line without it.
db::Value timeOfVoidedLine(const std::string& timeText)
{
    const auto time = text::strToTime(timeText);
    return time ? db::Value::time(*time) : db::Value{};
}

void insertOpenSaleLine(const VoidedLine& voided)
{
    namespace f = field::SaleTemp;
    const SaleTempLine& line = voided.line;
    SaleTempTable().append({
        {f::DATE, voided.date ? db::Value::date(*voided.date) : db::Value{}},
        {f::TIME, timeOfVoidedLine(voided.timeText)},
        {f::PumpTime, timeOfVoidedLine(voided.pumpTimeText)},
        {f::PluCode, db::Value::number(line.PluCode)},
        {f::Description, line.Description},
        {f::Attendant, line.Attendant},
        {f::Pump, typedText(line.Pump)},
        {f::Hose, typedText(line.Hose)},
        {f::Quantity, db::Value::number(line.Quantity)},
        {f::TotalCurr, db::moneyValue(line.TotalCurr)},
        {f::UnitCost, db::moneyValue(line.UnitCost)},
        {f::VAT, db::moneyValue(line.VAT)},
        {f::LineVAT, db::moneyValue(line.LineVAT)},
        {f::PurcCost, db::moneyValue(line.PurcCost)},
        {f::PPL, db::moneyValue(line.PPL)},
        {f::FuelSale, db::Value::boolean(line.FuelSale)},
        {f::SaleType, line.SaleType},
        {f::Debtor, db::Value::boolean(line.Debtor)},
        {f::AccNum, line.AccNum},
        {f::AccName, line.AccName},
        {f::RegNum, line.RegNum},
        {f::Standalone, line.Standalone},
        {f::FleetNum, line.FleetNum},
        {f::OdoNum, line.OdoNum},
        {f::DriverName, line.DriverName},
        {f::DriverNum, line.DriverNum},
        {f::MecOpen, db::Value::number(line.MecOpen)},
        {f::MecClose, db::Value::number(line.MecClose)},
        {f::ElecOpen, db::Value::number(line.ElecOpen)},
        {f::ElecClose, db::Value::number(line.ElecClose)},
    });
}

// The sale's effects on the shift, stock and history taken back, line by line as the completion
// made them and from the attendant it booked the line to; the attendant's shop history and both
// pump histories get negative rows too, so a re-rung receipt is not counted twice.
void reverseLine(const SaleEnvironment& env, const VoidedLine& voided)
{
    const SaleTempLine& line = voided.line;
    const std::string pluText = text::floatToStr(line.PluCode);
    const std::string minusQuantity = text::floatToStr(-line.Quantity);
    // Codes up to kHighestPump skip the shop history and the stock. This test is separate from the
    // FuelSale test below, so a line passes through both.
    if (line.PluCode > kHighestPump) {
        AddSunHist(pluText, line.Attendant, line.TotalCurr, minusQuantity, line.Description,
                   env.settings.CurrentShift);
        // The negative quantity turns the decrease into an increase: a line of 3 is passed as -3
        // and puts three back into stock.
        DecreaseStock(env.errorLog, stockTableName(env.settings), pluText, minusQuantity);
    }
    // Lines that are not fuel end here and never reach the attendant and pump bookings. The sundry
    // totals take the whole amount, but AddSunTemp takes TotalCurr, which is per unit for items
    // sold by count.
    if (!line.FuelSale) {
        AddSundrySale(line.Description, voided.wholeAmount, -line.Quantity, line.PluCode);
        AddSpecialSundrySale(line.Description, line.Standalone, voided.wholeAmount, -line.Quantity, line.PluCode);
        AddSpecialSundrySale1(line.Description, line.Standalone, voided.wholeAmount, -line.Quantity, line.PluCode);
        AddSunTemp(pluText, line.Attendant, line.TotalCurr, minusQuantity, line.Description);
        return;
    }
    AddAttendantSale(line.Attendant, -1, -line.Quantity, -voided.wholeAmount);
    // A copy carries the negative figures, so the voided line itself stays as it was. A fuel line
    // of 40 for 800.00 goes into both pump histories as -40 and -800.00.
    SaleTempLine taken = line;
    taken.Quantity = -line.Quantity;
    taken.TotalCurr = -voided.wholeAmount;
    AddPumpHist(taken, env.settings.CurrentShift);
    AddPumpHistTemp(taken, env.settings.CurrentShift);
}

void ReturnVoidedLines(const SaleEnvironment& env, std::string_view invoice)
{
    namespace f = field::SaleMast;
    // The matching rows are gathered first and SaleMast is closed before the other tables are
    // written, so the scan is finished by the time the bookings run.
    std::vector<VoidedLine> lines;
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    for (saleMast.first(); !saleMast.eof(); saleMast.next()) {
        if (saleMast.fieldByName(f::Invoice).asString() == invoice)
            lines.push_back(voidedLineOf(saleMast));
    }
    saleMast.close();
    for (const VoidedLine& voided : lines) {
        insertOpenSaleLine(voided);
        reverseLine(env, voided);
    }
}

void DeleteSaleMastLines(std::string_view invoice)
{
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    // The cursor advances only past rows that stay. After a delete the loop counts on standing on
    // the row that followed, so a next there would skip a row of the same receipt.
    for (saleMast.first(); !saleMast.eof();) {
        if (saleMast.fieldByName(field::SaleMast::Invoice).asString() == invoice)
            saleMast.deleteRecord();
        else
            saleMast.next();
    }
    saleMast.close();
}

// On success the cursor is left on the receipt's row, which markVoid relies on for its edit. The
// Inv index must be set before findKey, as the key is the invoice.
std::optional<ReceiptRecord> findReceipt(db::Table& repRec, std::string_view invoice)
{
    namespace f = field::RepRec;
    repRec.setIndexName("Inv");
    if (!repRec.findKey({std::string(invoice)}))
        return std::nullopt;
    return ReceiptRecord{repRec.fieldByName(f::PayType).asString(), db::moneyOf(repRec.fieldByName(f::Total))};
}

void markVoid(std::string_view invoice)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    // VoidSale's first lookup ran on a table object that is gone by now, so the row is searched
    // again. If it has disappeared, the exception leaves before the commit.
    if (!findReceipt(repRec, invoice))
        throw std::runtime_error("Receipt " + std::string(invoice) + " is no longer in the receipt records.");
    repRec.edit();
    repRec.fieldByName(field::RepRec::PayType).setValue(VoidPayType);
    repRec.post();
    repRec.close();
}

}  // namespace

ReceiptVoidOutcome VoidSale(OpenSale& sale, std::string_view invoice)
{
    SaleEnvironment& env = sale.environment();
    // The refusals are told before the transaction starts: no prompt waits inside one.
    std::optional<ReceiptRecord> receipt;
    {
        // The inner block ends this table's life before any message is shown or the transaction
        // begins; only the copied record is carried on.
        db::Table repRec("TempData", "RepRec");
        repRec.open();
        receipt = findReceipt(repRec, invoice);
    }
    // This refusal shows no message here; the caller learns of it from the outcome alone.
    if (!receipt)
        return ReceiptVoidOutcome::NotFound;
    if (receipt->payType == VoidPayType) {
        env.prompter.error("Sale has been made Void!");
        return ReceiptVoidOutcome::AlreadyVoid;
    }
    if (receipt->payType == "Debtor") {
        env.prompter.error("Debtor Sale Cannot be voided! A Credit or Debit Must Be passed!");
        return ReceiptVoidOutcome::Debtor;
    }
    {
        // The bookings touch tables in three databases, so all three join the one transaction and
        // the void is committed as a whole.
        db::Transaction work({db::Database::fromAlias("TempData"), db::Database::fromAlias("PermData"),
                              db::Database::fromAlias("History")});
        // The negated total goes to the pay type the receipt was rung off with: a Cash receipt of
        // 150.00 books -150.00 to Cash.
        UpdatePayType(env.errorLog, receipt->payType, -receipt->total);
        markVoid(invoice);
        const auto voidNumber = addVoidRow(VoidTable::Receipt, sale.cashierLabel, env.clock.now(), receipt->total);
        ReturnVoidedLines(env, invoice);
        DeleteSaleMastLines(invoice);
        // The void row's number is handed over here so that its counter goes with the same commit
        // as the row.
        domain::documents::commitWithCounters(work, {voidNumber});
    }
    // SaleTemp now holds the returned lines, so totals and screen are rebuilt from it. A failed
    // transaction throws past this call and leaves the shown totals alone.
    sale.CalCulateSales();
    return ReceiptVoidOutcome::Voided;
}

}  // namespace qem::till::core::sale
