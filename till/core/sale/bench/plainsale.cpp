/*
 * Writes one completed sale with statements prepared once and reused for each call. The
 * constructor prepares them on a borrowed connection. complete() loads the open lines into memory,
 * books the sale's totals and receipt record, then books and deletes the lines one by one. Money
 * stays in integer ten-thousandths throughout, and each product with a quantity is rounded back to
 * that unit. Everything between BEGIN and COMMIT stands or falls together.
 */
#include "till/core/sale/bench/plainsale.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace qem::till::core::sale::bench {

namespace {

// One SaleTemp row. complete() fills it by position, so the fields must keep the order of the
// columns in the readLines_ query.
struct PlainLine {
    std::int64_t number = 0;
    std::string date;
    double pluCode = 0;
    std::string description;
    double quantity = 0;
    std::int64_t unitCost = 0;  // money: ten-thousandths
    std::int64_t totalCurr = 0;
    std::int64_t vat = 0;
    std::int64_t purcCost = 0;
    std::string saleType;
    std::string standalone;
    std::string attendant;
};

// Rounds to the nearest ten-thousandth, halves away from zero: 12.50 is 125000, and times 1.5 it
// gives 187500, or 18.75.
std::int64_t times(std::int64_t money, double factor) { return std::llround(static_cast<double>(money) * factor); }

// Gives a number as short text for the text columns: 101 becomes "101.000000", then "101.", then
// "101", while 2.5 ends as "2.5".
std::string numberText(double value)
{
    std::string text = std::to_string(value);
    // The trimming stops at the decimal point, so the zeros of a whole number such as 100 survive.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

// SQLite resolves table names while preparing, so TempData, PermData and History must already be
// attached under those names. The connection is kept by reference and must outlive this object.
// The Sundry upsert adds to an item's existing row, which needs a unique PluCode there.
PlainSale::PlainSale(PlainConnection& connection)
    : connection_(connection),
      readLines_(connection.prepare(
          "SELECT \"Number\", \"DATE\", \"PluCode\", \"Description\", \"Quantity\", \"UnitCost\", \"TotalCurr\", "
          "\"VAT\", \"PurcCost\", \"SaleType\", \"Standalone\", \"Attendant\" FROM TempData.\"SaleTemp\" "
          "ORDER BY \"Number\"")),
      deleteLine_(connection.prepare("DELETE FROM TempData.\"SaleTemp\" WHERE \"Number\" = ?")),
      payType_(connection.prepare("UPDATE TempData.\"PayType\" SET \"Amount\" = \"Amount\" + ?1, "
                                  "\"Count\" = \"Count\" + 1 WHERE \"Description\" = ?2")),
      repRec_(connection.prepare(
          "INSERT INTO TempData.\"RepRec\" (\"Invoice\", \"Tendered\", \"Change\", \"Pump\", \"Total\", \"VAT\", "
          "\"PayType\", \"Attendant\", \"Cashier\", \"Date\", \"Time\", \"Reprint\", \"PumpTotal\", "
          "\"DiscountTotal\", \"PPlDiscount\") VALUES (?, ?, 0, '', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)")),
      saleMast_(connection.prepare(
          "INSERT INTO TempData.\"SaleMast\" (\"Invoice\", \"PayType\", \"Date\", \"Time\", \"PumpTime\", "
          "\"PluCode\", \"Description\", \"PurcCost\", \"PPL_Cost\", \"Attendant\", \"Cashier\", \"Quantity\", "
          "\"UnitCost\", \"VAT\", \"TotalCur\", \"OrderNum\", \"SaleType\", \"FuelSale\", \"Standalone\", "
          "\"Debtor\", \"AccNum\", \"AccName\", \"RegNum\", \"FleetNum\", \"OdoNum\", \"DriverName\", "
          "\"DriverNum\", \"MecOpen\", \"MecClose\", \"ElecOpen\", \"ElecClose\", \"OdoMeter\") VALUES "
          "(?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 0, ?, 0, '', '', '', '', '', '', '', 0, 0, 0, 0, "
          "'')")),
      stock_(connection.prepare("UPDATE PermData.\"Stock\" SET \"Quantity\" = \"Quantity\" - ?1 "
                                "WHERE \"Plunumber\" = ?2")),
      sundry_(connection.prepare(
          "INSERT INTO TempData.\"Sundry\" (\"PluCode\", \"Description\", \"Quantity\", \"Totals\") "
          "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (\"PluCode\") DO UPDATE SET \"Description\" = excluded.\"Description\", "
          "\"Quantity\" = \"Quantity\" + excluded.\"Quantity\", \"Totals\" = \"Totals\" + excluded.\"Totals\"")),
      sunTemp_(connection.prepare("INSERT INTO TempData.\"SunTemp\" (\"Attendant\", \"PluCode\", \"Description\", "
                                  "\"Quantity\", \"Totals\") VALUES (?, ?, ?, ?, ?)")),
      sunHist_(connection.prepare("INSERT INTO History.\"SunHist\" (\"Attendant\", \"PluCode\", \"Description\", "
                                  "\"Quantity\", \"Totals\", \"Shift\") VALUES (?, ?, ?, ?, ?, ?)"))
{
}

// An empty SaleTemp still books a receipt of zero, adds one to the pay type's count and returns 0,
// so the caller has to compare the result with the lines it expects.
int PlainSale::complete(const PlainReceipt& receipt)
{
    // Stands outside the try block: when BEGIN itself fails there is no transaction to roll back.
    connection_.exec("BEGIN");
    try {
        std::vector<PlainLine> lines;
        // The rows are all read before the first write, because the loop below deletes from the
        // very table this query walks.
        while (readLines_->step()) {
            lines.push_back({readLines_->integer(0), readLines_->text(1), readLines_->real(2), readLines_->text(3),
                             readLines_->real(4), readLines_->integer(5), readLines_->integer(6),
                             readLines_->integer(7), readLines_->integer(8), readLines_->text(9),
                             readLines_->text(10), readLines_->text(11)});
        }
        // Readies the statement to start from the first row again at the next sale.
        readLines_->reset();

        std::int64_t total = 0;
        std::int64_t vat = 0;
        // Each line is rounded before it is added, exactly as in the loop below, so the receipt
        // total equals the sum of the SaleMast amounts. A price of 59900 times 3 adds 179700.
        for (const auto& line : lines) {
            total += times(line.totalCurr, line.quantity);
            vat += times(line.vat, line.quantity);
        }
        payType_->bind(1, total).bind(2, receipt.payType).run();
        // The first line's attendant stands for the whole sale, also on lines rung by another.
        const std::string attendant = lines.empty() ? std::string() : lines.front().attendant;
        // The total is bound twice, as Total and as Tendered: the sale is paid exactly, which is
        // why the statement has a fixed 0 for Change.
        repRec_->bind(1, receipt.invoice)
            .bind(2, total)
            .bind(3, total)
            .bind(4, vat)
            .bind(5, receipt.payType)
            .bind(6, attendant)
            .bind(7, receipt.cashier)
            .bind(8, receipt.date)
            .bind(9, receipt.time)
            .run();

        for (const auto& line : lines) {
            const std::string plu = numberText(line.pluCode);
            const std::string quantity = numberText(line.quantity);
            const std::int64_t amount = times(line.totalCurr, line.quantity);
            // The amounts are those of the whole line, except parameter 8: PPL_Cost takes the
            // purchase cost of a single unit. The date is the line's own, the time the receipt's.
            saleMast_->bind(1, receipt.invoice)
                .bind(2, receipt.payType)
                .bind(3, line.date)
                .bind(4, receipt.time)
                .bind(5, line.pluCode)
                .bind(6, line.description)
                .bind(7, times(line.purcCost, line.quantity))
                .bind(8, line.purcCost)
                .bind(9, attendant)
                .bind(10, receipt.cashier)
                .bind(11, line.quantity)
                .bind(12, times(line.unitCost, line.quantity))
                .bind(13, times(line.vat, line.quantity))
                .bind(14, amount)
                .bind(15, line.saleType)
                .bind(16, line.standalone)
                .run();
            stock_->bind(1, line.quantity).bind(2, line.pluCode).run();
            sundry_->bind(1, line.pluCode).bind(2, line.description).bind(3, line.quantity).bind(4, amount).run();
            // SunTemp takes the quantity as text, SunHist below as a number; both take the item
            // code as text.
            sunTemp_->bind(1, attendant).bind(2, plu).bind(3, line.description).bind(4, quantity)
                .bind(5, line.totalCurr)
                .run();
            sunHist_->bind(1, attendant).bind(2, plu).bind(3, line.description).bind(4, line.quantity)
                .bind(5, line.totalCurr)
                .bind(6, std::int64_t{receipt.shift})
                .run();
            deleteLine_->bind(1, line.number).run();
        }
        connection_.exec("COMMIT");
        return static_cast<int>(lines.size());
    } catch (...) {
        // Undoes every row of the sale, so its lines are in SaleTemp again, then passes the
        // original exception on.
        connection_.exec("ROLLBACK");
        throw;
    }
}

}  // namespace qem::till::core::sale::bench
