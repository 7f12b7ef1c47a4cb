/*
 * Books the parts of a sale into the till's tables, either by raising a running total in an
 * existing row or by appending a new row. The sundry, shop-line and pump-line functions are thin
 * fronts for helpers in the unnamed namespace, which take the folder or table name, so that
 * similar tables are filled by the same code. Amounts go through moneyOf and moneyValue when a
 * money field is read or written. No function keeps state between calls: each opens its table,
 * posts its change and closes it again, and the tables alone carry the totals.
 */
#include "till/core/sale/shifttables.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/reprec.h"
#include "till/core/sale/salecodes.h"

#include <array>
#include <cstddef>

namespace qem::till::core::sale {

namespace {

// Keeps one running row per PLU code in the given table. For a positive quantity the amount is the
// price of one unit: 3 at 11.04 on a new row stores quantity 3 and total 33.12. Taking those back
// from the existing row needs quantity -3 with amount 33.12, the whole line, and brings both back
// to zero.
void upsertSundry(std::string_view table, std::string_view description, text::Currency amount, double quantity,
                  double pluCode)
{
    namespace f = field::Sundry;
    db::Table sundry("TempData", table);
    sundry.open();
    if (sundry.findKey({pluCode})) {
        sundry.edit();
        // The description is overwritten on each sale, so the row shows the text of the latest
        // line booked under this code.
        sundry.fieldByName(f::Description).setValue(description);
        sundry.fieldByName(f::Quantity).setAsFloat(sundry.fieldByName(f::Quantity).asFloat() + quantity);
        // A taken-back line carries its whole amount and lowers the total once.
        const text::Currency change = quantity > 0 ? amount * quantity : -amount;
        sundry.fieldByName(f::Totals).setValue(db::moneyValue(db::moneyOf(sundry.fieldByName(f::Totals)) + change));
    } else {
        sundry.append();
        sundry.fieldByName(f::PluCode).setAsFloat(pluCode);
        sundry.fieldByName(f::Description).setValue(description);
        sundry.fieldByName(f::Quantity).setAsFloat(quantity);
        sundry.fieldByName(f::Totals).setValue(db::moneyValue(amount * quantity));
    }
    sundry.post();
    sundry.close();
}

// Both conditions must hold: the switch is on and the configured group equals the line's group
// character for character. The group key is read only when the switch is on.
bool specialGroupSelected(const qem::settings::QemPosKey<bool>& enableKey,
                          const qem::settings::QemPosKey<std::string>& groupKey, std::string_view group)
{
    const qem::settings::QemPosIniFile till = tillSettingsFile();
    return till.read(enableKey) && till.read(groupKey) == group;
}

// Appends one shop line, with the shift pointer choosing between the two tables. A null shift
// means SunTemp, which gets no shift number; otherwise the row goes to SunHist. The caller must
// pass the folder that goes with that choice. The totals are stored as given and are not
// multiplied by the quantity.
void insertSunLine(std::string_view folder, std::string_view pluCode, std::string_view attendant, text::Currency totals,
                   std::string_view quantity, std::string_view description, const int* shift)
{
    namespace f = field::SunHist;
    db::Table sun(folder, shift ? "SunHist" : "SunTemp");
    sun.open();
    sun.append();
    sun.fieldByName(f::Attendant).setValue(attendant);
    sun.fieldByName(f::PluCode).setValue(pluCode);
    sun.fieldByName(f::Description).setValue(description);
    sun.fieldByName(f::Quantity).setValue(quantity);
    sun.fieldByName(f::Totals).setValue(db::moneyValue(totals));
    // The Shift field is touched only for SunHist, so the SunTemp path never asks for it.
    if (shift)
        sun.fieldByName(f::Shift).setAsInteger(*shift);
    sun.post();
    sun.close();
}

void insertPumpHist(std::string_view folder, const SaleTempLine& line, int shift)
{
    namespace f = field::PumpHist;
    db::Table hist(folder, "PumpHist");
    hist.open();
    hist.append();
    hist.fieldByName(f::Attendant).setValue(line.Attendant);
    hist.fieldByName(f::Pump).setAsString(line.Pump);
    hist.fieldByName(f::Hose).setAsString(line.Hose);
    hist.fieldByName(f::Description).setValue(line.Description);
    hist.fieldByName(f::Shift).setAsInteger(shift);
    namespace ph = field::PumpHist;
    // The two arrays run in parallel and are indexed by hose number less one, so their order must
    // stay hose 1 to 4 in both.
    constexpr std::array litresOfHose{ph::LHose1, ph::LHose2, ph::LHose3, ph::LHose4};
    constexpr std::array moneyOfHose{ph::MHose1, ph::MHose2, ph::MHose3, ph::MHose4};
    // A hose text that gives no number becomes 0, which fails the range check below. The row is
    // still posted, with its pump, hose text and shift, but without litres or money in a hose
    // column.
    const int hose = pumpNumber(line.Hose).value_or(0);
    if (hose >= 1 && hose <= static_cast<int>(litresOfHose.size())) {
        // Hose "3" takes index 2 and fills LHose3 and MHose3; the columns of the other hoses are
        // not written.
        hist.fieldByName(litresOfHose[static_cast<std::size_t>(hose - 1)]).setAsFloat(line.Quantity);
        hist.fieldByName(moneyOfHose[static_cast<std::size_t>(hose - 1)]).setValue(db::moneyValue(line.TotalCurr));
    }
    hist.post();
    hist.close();
}

}  // namespace

void UpdatePayType(const log::ErrorLog& log, std::string_view name, text::Currency amount)
{
    namespace f = field::PayType;
    try {
        db::Table payType("TempData", "PayType");
        payType.open();
        // The scan does not stop at the first match, so each row with this exact description is
        // raised. A name that no row has changes nothing and is not reported.
        for (payType.first(); !payType.eof(); payType.next()) {
            if (payType.fieldByName(f::Description).asString() != name)
                continue;
            payType.edit();
            payType.fieldByName(f::Amount)
                .setValue(db::moneyValue(db::moneyOf(payType.fieldByName(f::Amount)) + amount));
            // The count follows the sign of the amount: 10.00 adds one, -10.00 takes one away, and
            // a zero amount leaves the count as it was.
            const int step = amount > text::Currency{} ? 1 : amount < text::Currency{} ? -1 : 0;
            payType.fieldByName(f::Count).setAsInteger(payType.fieldByName(f::Count).asInteger() + step);
            payType.post();
        }
        payType.close();
    } catch (...) {
        // The failure is logged here and then thrown on, because the caller has to learn that the
        // total was not recorded.
        log.WriteErrorLog("Unable to update Pay Type");
        throw;
    }
}

void WriteRepRec(const PrintReceipt& receipt, text::Currency saleVat)
{
    // The initialisers must stay in the order in which row::RepRec declares its members, as C++
    // requires. DiscountTotal is the only value worked out here: a pump total of 100.00 with a
    // discounted pump total of 95.00 gives 5.00.
    const row::RepRec reprint{.Invoice = receipt.Invoice,
                              .Tendered = receipt.Tendered,
                              .Change = receipt.Change,
                              .Pump = receipt.Pump,
                              .Total = receipt.Amount,
                              .VAT = saleVat,
                              .PayType = receipt.PayType,
                              .Attendant = receipt.Attendant,
                              .Cashier = receipt.SaleCashier,
                              .Date = receipt.SaleDate,
                              .Time = receipt.SaleTime,
                              .Reprint = false,
                              .PumpTotal = receipt.PumpTotal,
                              .DiscountTotal = receipt.PumpTotal - receipt.DiscountedPumpTotal,
                              .PPlDiscount = receipt.PplDiscount};
    tables::rows::appendRow("TempData", "RepRec", reprint);
}

void DecreaseStock(const log::ErrorLog& log, std::string_view stockTable, std::string_view pluCode,
                   std::string_view quantityText)
{
    namespace f = field::Stock;
    const double quantity = text::tryStrToFloat(quantityText).value_or(0);
    bool found = false;
    try {
        db::Table stock("PermData", stockTable);
        stock.open();
        // A code that is not a number is treated like an item that is not in the table: found
        // stays false and the function ends with the Error1 entry.
        const auto plu = text::tryStrToFloat(pluCode);
        found = plu && stock.findKey({*plu});
        if (found) {
            stock.edit();
            const double onHand = stock.fieldByName(f::Quantity).asFloat();
            // The sign of the cost price decides the direction. With 24 on hand and a quantity of
            // 2, a cost of zero or more leaves 22 and a negative cost leaves 26.
            const bool negativeCost = db::moneyOf(stock.fieldByName(f::CostPrice)) < text::Currency{};
            stock.fieldByName(f::Quantity).setAsFloat(negativeCost ? onHand + quantity : onHand - quantity);
            stock.post();
        }
        stock.close();
    } catch (...) {
        // Error2 marks a table failure, which is thrown on. The code and the quantity are joined
        // without a separator, so item 345 with quantity 2 reads 3452.
        log.WriteErrorLog("Unable To decrease Stock Error2 " + std::string(pluCode) + std::string(quantityText));
        throw;
    }
    // A missing item is only logged, after the table is closed, so the rest of the sale can go on.
    if (!found)
        log.WriteErrorLog("Unable To decrease Stock Error1 " + std::string(pluCode) + std::string(quantityText));
}

void AddSundrySale(std::string_view description, text::Currency amount, double quantity, double pluCode)
{
    upsertSundry("Sundry", description, amount, quantity, pluCode);
}

void AddSpecialSundrySale(std::string_view description, std::string_view group, text::Currency amount, double quantity,
                          double pluCode)
{
    // The group check comes first, so a line of another group does not open SpecSun at all.
    // AddSpecialSundrySale1 works the same way with its own pair of settings and its own table.
    if (specialGroupSelected(qem::settings::qempos::Main::EnableGS, qem::settings::qempos::Main::SpecialGroup, group))
        upsertSundry("SpecSun", description, amount, quantity, pluCode);
}

void AddSpecialSundrySale1(std::string_view description, std::string_view group, text::Currency amount,
                           double quantity, double pluCode)
{
    if (specialGroupSelected(qem::settings::qempos::Main::EnableGS1, qem::settings::qempos::Main::SpecialGroup1, group))
        upsertSundry("SpecSun1", description, amount, quantity, pluCode);
}

void AddAttendantSale(std::string_view name, int cars, double litres, text::Currency amount)
{
    namespace f = field::Attend;
    db::Table attend("PermData", "Attend");
    // The lookup below passes a name, so the index by name has to be selected before findKey is
    // called.
    attend.setIndexName("AttName");
    attend.open();
    if (attend.findKey({std::string(name)})) {
        attend.edit();
        attend.fieldByName(f::SaleTotal)
            .setValue(db::moneyValue(db::moneyOf(attend.fieldByName(f::SaleTotal)) + amount));
        // The number of cars is kept in a money field, so the count is turned into whole currency
        // units first: one car adds 1.00.
        attend.fieldByName(f::CarTotal)
            .setValue(db::moneyValue(db::moneyOf(attend.fieldByName(f::CarTotal)) + text::Currency::fromUnits(cars)));
        attend.fieldByName(f::LiterTotal).setAsFloat(attend.fieldByName(f::LiterTotal).asFloat() + litres);
        attend.post();
    }
    attend.close();
}

void AddSunTemp(std::string_view pluCode, std::string_view attendant, text::Currency totals, std::string_view quantity,
                std::string_view description)
{
    // The null pointer is what selects SunTemp in insertSunLine.
    insertSunLine("TempData", pluCode, attendant, totals, quantity, description, nullptr);
}

void AddSunHist(std::string_view pluCode, std::string_view attendant, text::Currency totals, std::string_view quantity,
                std::string_view description, int shift)
{
    insertSunLine("History", pluCode, attendant, totals, quantity, description, &shift);
}

void AddPumpHist(const SaleTempLine& line, int shift) { insertPumpHist("History", line, shift); }

void AddPumpHistTemp(const SaleTempLine& line, int shift) { insertPumpHist("TempData", line, shift); }

void AddComboSale(std::string_view pluCode, std::string_view description)
{
    namespace f = field::CombSale;
    db::Table comb("TempData", "CombSale");
    comb.open();
    // The code must be a number here. Unlike the conversion in DecreaseStock, this one has no
    // empty result to fall back on.
    const auto plu = text::strToFloat(pluCode);
    if (comb.findKey({plu})) {
        comb.edit();
        // Each call counts one pack. The description is stored only when the row is first made and
        // is left alone afterwards.
        comb.fieldByName(f::quantity).setAsInteger(comb.fieldByName(f::quantity).asInteger() + 1);
    } else {
        comb.append();
        comb.fieldByName(f::PluCode).setAsFloat(plu);
        comb.fieldByName(f::description).setValue(description);
        comb.fieldByName(f::quantity).setAsInteger(1);
    }
    comb.post();
    comb.close();
}

}  // namespace qem::till::core::sale
