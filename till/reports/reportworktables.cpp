/*
 * Sums history rows of a shift range into work tables, one row per product or attendant. A shared
 * routine does the scan, the key lookup and the transaction, while its callers supply the key and
 * the additions. The work table has to be emptied before the first sum, since the routine adds to
 * whatever rows it finds. For attendants that is a separate call, which lets fuel and shop sales
 * gather in the same rows.
 */
#include "till/reports/reportworktables.h"

#include "domain/printing/reportlines.h"
#include "platform/db/moneyfield.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/reports/hosefields.h"

#include <functional>

namespace qem::till::reports {
namespace {

namespace sh = field::SunHist;
namespace ph = field::PumpHist;
namespace at = field::AttTemp;

// Adds each history row of the range to the work table's row of its key, which `add` starts when
// the key has no row yet; all in one transaction with the work table's folder.
void sumIntoWorkTable(const ReportRange& range, const char* historyTable, db::FieldName historyShift,
                      const char* workTable, const std::function<db::Value(db::Table& history)>& keyOf,
                      const std::function<void(db::Table& history, db::Table& work)>& add)
{
    // The transaction and the work table share this database object, so the posted rows belong to
    // the transaction. An exception during the scan skips the commit.
    const db::Database work = db::Database::fromAlias("TempData");
    db::Transaction transaction{work};
    db::Table rows(work, workTable);
    rows.open();
    db::Table history("History", historyTable);
    domain::printing::forEachRow(history, [&](db::Table& line) {
        if (!range.contains(line.fieldByName(historyShift).asFloat()))
            return;
        const db::Value key = keyOf(line);
        // The lookup also finds rows posted earlier in this same scan, which is how several
        // history lines of one key end up in one row.
        const bool found = rows.findKey({key});
        if (found) {
            rows.edit();
        } else {
            rows.append();
            // The key column is taken from the table's layout, which lets the routine serve both
            // PumpTemp and AttTemp; it fills just the first column of the primary key.
            rows.fieldByName(rows.layout().primaryKey.front()).setValue(key);
        }
        add(line, rows);
        rows.post();
    });
    rows.close();
    transaction.commit();
}

}  // namespace

// Emptying PumpTemp comes first; otherwise a second run would add its sums to those of the run
// before.
void BuildSundrySalesTable(const ReportRange& range)
{
    namespace pt = field::PumpTemp;
    tables::CreateTempFile();
    sumIntoWorkTable(
        range, "SunHist", sh::Shift, "PumpTemp",
        [](db::Table& line) { return db::Value::number(line.fieldByName(sh::PluCode).asFloat()); },
        [](db::Table& line, db::Table& work) {
            const double quantity = line.fieldByName(sh::Quantity).asFloat();
            // Each line overwrites the description, so a product renamed within the range keeps
            // the one read last.
            work.fieldByName(pt::description).setValue(line.fieldByName(sh::Description).value());
            work.fieldByName(pt::Quantity).setAsFloat(work.fieldByName(pt::Quantity).asFloat() + quantity);
            // Three units at 2.50 add 7.50; a refund with quantity -1 takes 2.50 off again.
            work.fieldByName(pt::Total).setValue(
                db::moneyValue(db::moneyOf(work.fieldByName(pt::Total)) +
                                       db::moneyOf(line.fieldByName(sh::Totals)) * quantity));
        });
}

void CreateAttendantWorkTable()
{
    tables::CreateAttendantTempFile();
}

// Call after CreateAttendantWorkTable and once per range, as a second call would count the same
// sales twice.
void AddAttendantFuelSales(const ReportRange& range)
{
    sumIntoWorkTable(
        range, "PumpHist", ph::Shift, "AttTemp",
        [](db::Table& line) { return db::Value::text(line.fieldByName(ph::Attendant).asString()); },
        [](db::Table& line, db::Table& work) {
            double litres = 0;
            text::Currency amount;
            for (std::size_t hose = 0; hose < HistoryLitres.size(); ++hose) {
                litres += line.fieldByName(HistoryLitres[hose]).asFloat();
                amount += db::moneyOf(line.fieldByName(HistoryMoney[hose]));
            }
            // A voided sale's line comes back as a row of negative litres and money: it takes its car back.
            const int cars = amount < text::Currency{} || litres < 0 ? -1 : 1;
            // A line of zero litres and zero money still adds a car, because just a negative
            // amount or negative litres gives -1.
            work.fieldByName(at::Car).setAsInteger(work.fieldByName(at::Car).asInteger() + cars);
            work.fieldByName(at::Liters).setAsFloat(work.fieldByName(at::Liters).asFloat() + litres);
            work.fieldByName(at::FuelTotal)
                .setValue(db::moneyValue(db::moneyOf(work.fieldByName(at::FuelTotal)) + amount));
        });
}

// Works on the rows the fuel sales may have started, and starts one for an attendant who sold in
// the shop alone. It sets the sundry fields and leaves the fuel ones as they are, so the two calls
// may come in either order.
void AddAttendantSundrySales(const ReportRange& range)
{
    sumIntoWorkTable(
        range, "SunHist", sh::Shift, "AttTemp",
        [](db::Table& line) { return db::Value::text(line.fieldByName(sh::Attendant).asString()); },
        [](db::Table& line, db::Table& work) {
            const double quantity = line.fieldByName(sh::Quantity).asFloat();
            const text::Currency value = db::moneyOf(line.fieldByName(sh::Totals)) * quantity;
            work.fieldByName(at::SundryQty).setAsFloat(work.fieldByName(at::SundryQty).asFloat() + quantity);
            work.fieldByName(at::SundryTotal)
                .setValue(db::moneyValue(db::moneyOf(work.fieldByName(at::SundryTotal)) + value));
        });
}

}  // namespace qem::till::reports
