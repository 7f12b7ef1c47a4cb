/*
 * Turns the pump history, the stored shift reports and the delivery tables into lists of text
 * lines, one string per printed line. The two history reports pass PumpHist through one shared
 * filter on the shift number, gather the figures in memory and format them once the scan is over.
 * The delivery listing writes its lines while it reads, carrying its totals from one table to the
 * next. Before asking for that listing a caller gets the shift's database from shiftDeliveries. A
 * shift that cannot be reported leaves these functions as a NoSuchShift exception, not as an empty
 * list.
 */
#include "till/reports/shiftreports.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/datafolders.h"
#include "platform/db/moneyfield.h"
#include "platform/log/logfile.h"
#include "platform/text/convert.h"
#include "platform/text/lines.h"
#include "tables/fieldnames.h"
#include "till/reports/hosefields.h"
#include "till/reports/reportcolumns.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace qem::till::reports {
namespace {

namespace ph = field::PumpHist;

// Bounds the table of sums in litresPerPump: history rows with a higher pump number are skipped
// there, and a larger pump count is cut to this.
constexpr int MaxPumps = 32;
constexpr int Hoses = 4;
// Grades after the sixth row of Grade get no slot, so their sales appear neither on a line nor in
// the totals of salesPerGrade.
constexpr std::size_t GradeSlots = 6;

// The pump history's rows of the shifts in the range.
void forEachHistoryRow(const ReportRange& range, const std::function<void(db::Table&)>& visit)
{
    db::Table history("History", "PumpHist");
    domain::printing::forEachRow(history, [&](db::Table& row) {
        // Rows are tested one by one here, so the work grows with the size of the history and not
        // with the width of the range.
        if (range.contains(row.fieldByName(ph::Shift).asFloat()))
            visit(row);
    });
}

// The hose counts from 0, unlike the Hose field, which counts from 1. It indexes the column list
// without a check, so callers keep it from 0 to Hoses - 1.
double historyLitres(db::Table& row, int hose)
{
    return row.fieldByName(HistoryLitres[static_cast<std::size_t>(hose)]).asFloat();
}

text::Currency historyMoney(db::Table& row, int hose)
{
    return db::moneyOf(row.fieldByName(HistoryMoney[static_cast<std::size_t>(hose)]));
}

// What a pump hose or a grade sold.
struct Sold {
    // Both start at zero, so a fresh Sold can serve as a running total straight away.
    double litres = 0;
    text::Currency money{};

    void add(double moreLitres, text::Currency moreMoney)
    {
        litres += moreLitres;
        money += moreMoney;
    }
};

struct GradeSlot {
    std::string name;
    Sold sold;
};

// Names go into the slots in table order. With fewer than six grades the remaining slots keep an
// empty name, which salesPerGrade takes as the mark of an unused slot.
std::array<GradeSlot, GradeSlots> gradeSlots()
{
    std::array<GradeSlot, GradeSlots> gradeList;
    db::Table grades("ConfigData", "Grade");
    grades.open();
    std::size_t slot = 0;
    // The slot check ends the loop at a full array even when the table has more rows; without it
    // the next name would be written past the end.
    for (grades.first(); !grades.eof() && slot < gradeList.size(); grades.next())
        gradeList[slot++].name = grades.fieldByName(field::Grade::GradeName).asString();
    grades.close();
    return gradeList;
}

// Adds to litres and total without resetting them, so that calls for several tables build one
// common sum. The caller sets both to zero before the first call.
void appendDeliveries(domain::printing::ReportLines& lines, const db::Database& folder, std::string_view table,
                      double& litres, text::Currency& total)
{
    namespace d = field::PumpSale;
    db::Table deliveries(folder, table);
    domain::printing::forEachRow(deliveries, [&](db::Table& row) {
        const double quantity = row.fieldByName(d::Quantity).asFloat();
        const text::Currency amount = db::moneyOf(row.fieldByName(d::TotalCurr));
        lines.push_back(joinColumns({text::ReportPadRight(fieldtext::fieldText(row.fieldByName(d::Pump)), 2),
                                     text::ReportPadLeft(fieldtext::fieldText(row.fieldByName(d::TIME)), 11) +
                                         text::ReportPadRight(row.fieldByName(d::Attendant).asString(), 12),
                                     text::ReportPadLeft(fixed(quantity, FullPrecision, 2), 5),
                                     text::ReportPadLeft(money(amount), 7)}));
        litres += quantity;
        total += amount;
    });
}

}  // namespace

NoSuchShift::NoSuchShift(std::string_view typedShift)
    : domain::printing::ReportRefusal("Shift Number " + std::string(typedShift) + " does not exist!")
{
}

// "12" gives 12, while "0", "-5" and "1.5" are refused. The exception quotes the text as typed, so
// the message shows what the user entered.
int shiftNumberOf(std::string_view typedShift)
{
    // Signs, blanks, dots and path characters fail here before any conversion is tried. Empty text
    // passes this test, since all_of holds for an empty sequence, and is left to tryStrToInt.
    const bool digitsOnly = std::ranges::all_of(typedShift, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> shift = digitsOnly ? text::tryStrToInt(typedShift) : std::nullopt;
    if (!shift || *shift < 1)
        throw NoSuchShift(typedShift);
    return *shift;
}

domain::printing::ReportLines storedShiftReport(std::string_view typedShift)
{
    const int shift = shiftNumberOf(typedShift);
    std::optional<std::string> text;
    try {
        // The path is built from the parsed number and not from the typed text, so nothing but a
        // number can reach the file name.
        text = log::logfile::read(domain::shiftarchive::shiftReportPath(shift));
    } catch (const log::LogError&) {
        // A report that cannot be read is as good as none.
    }
    // A failed read and a read without a result both end here. An empty text would still count as
    // a report.
    if (!text)
        throw NoSuchShift(typedShift);
    const auto lines = text::splitLines(*text);
    return {lines.begin(), lines.end()};
}

domain::printing::ReportLines litresPerPump(const ReportRange& range, int pumpCount)
{
    // The extra row lets a pump number be used directly as the index, with row 0 left unused. The
    // braces set all sums to zero.
    std::array<std::array<Sold, Hoses>, MaxPumps + 1> sold{};
    forEachHistoryRow(range, [&](db::Table& row) {
        const auto pump = row.fieldByName(ph::Pump).asInteger();
        // Must come before the sums are touched: a pump number outside 1 to 32 would index outside
        // the array.
        if (pump < 1 || pump > MaxPumps)
            return;
        // Up to its own hose: only the sale's hose holds figures, so only that hose grows.
        const auto hoses = std::min<std::int64_t>(row.fieldByName(ph::Hose).asInteger(), Hoses);
        // A sale on hose 3 reads the columns 0, 1 and 2. A hose of 0 or less reads none, and a
        // hose above 4 is cut to 4.
        for (int hose = 0; hose < hoses; ++hose)
            sold[static_cast<std::size_t>(pump)][static_cast<std::size_t>(hose)].add(historyLitres(row, hose),
                                                                                     historyMoney(row, hose));
    });

    domain::printing::ReportLines lines{std::string(ReportGap),
                      "LITERS & MONEY PER MONTH",
                      shiftRangeLine(range),
                      std::string(ReportRule),
                      "Pump             Liters            Money",
                      std::string(ReportRule)};
    Sold total;
    // Sales of pumps above pumpCount were gathered in the scan but are neither listed nor
    // totalled.
    for (int pump = 1; pump <= std::min(pumpCount, MaxPumps); ++pump) {
        for (int hose = 0; hose < Hoses; ++hose) {
            const Sold& hoseSold = sold[static_cast<std::size_t>(pump)][static_cast<std::size_t>(hose)];
            // Added before the litres are tested, so money booked on a hose without litres still
            // counts in the totals although the hose gets no line.
            total.add(hoseSold.litres, hoseSold.money);
            if (hoseSold.litres > 0)
                lines.push_back(joinColumns({text::ReportPadRight(whole(pump), 2),
                                             text::ReportPadRight(std::to_string(hose + 1), 2),
                                             text::ReportPadLeft(grouped(hoseSold.litres, 10, 3), 15),
                                             text::ReportPadLeft(groupedMoney(hoseSold.money, 2), 16)}));
        }
    }
    lines.emplace_back(ReportRule);
    lines.push_back("Totals " + joinColumns({text::ReportPadLeft(grouped(total.litres, 10, 3), 14),
                                             text::ReportPadLeft(groupedMoney(total.money, 2), 16)}));
    return lines;
}

domain::printing::ReportLines salesPerGrade(const ReportRange& range, const GradeOfHose& gradeOf)
{
    // Sales find their slot by grade name, so the names that gradeOf returns must match those in
    // the Grade table exactly. A sale under an unmatched name is left out of the totals too.
    auto grades = gradeSlots();
    // Remembers the answer per pump and hose, so gradeOf is called once for each pair in a run and
    // not once per history row.
    std::map<std::pair<std::int64_t, std::int64_t>, std::string> gradeOfHose;
    forEachHistoryRow(range, [&](db::Table& row) {
        Sold line;
        // All four hose columns go into one figure, because the whole row is booked to the grade
        // of the single hose named in it.
        for (int hose = 0; hose < Hoses; ++hose)
            line.add(historyLitres(row, hose), historyMoney(row, hose));
        const std::pair key{row.fieldByName(ph::Pump).asInteger(), row.fieldByName(ph::Hose).asInteger()};
        auto grade = gradeOfHose.find(key);
        if (grade == gradeOfHose.end())
            grade = gradeOfHose.emplace(key, gradeOf(static_cast<int>(key.first), static_cast<int>(key.second))).first;
        // A slot past the grades has no name and takes nothing.
        for (GradeSlot& slot : grades)
            if (!slot.name.empty() && slot.name == grade->second)
                slot.sold.add(line.litres, line.money);
    });

    domain::printing::ReportLines lines{std::string(ReportGap),
                      "Sales Per Grade",
                      shiftRangeLine(range),
                      std::string(ReportRule),
                      "Grade Name       Liters            Money",
                      std::string(ReportRule)};
    Sold total;
    for (const GradeSlot& slot : grades) {
        // Adding an unnamed slot changes nothing, since no sale can have reached it.
        total.add(slot.sold.litres, slot.sold.money);
        if (!slot.name.empty())
            lines.push_back(text::ReportPadRight(slot.name, 8) +
                            text::ReportPadLeft(grouped(slot.sold.litres, 10, 2), 15) + " " +
                            text::ReportPadLeft(groupedMoney(slot.sold.money, 2), 15));
    }
    lines.emplace_back(ReportRule);
    lines.push_back("Totals " + joinColumns({text::ReportPadLeft(grouped(total.litres, 10, 3), 16),
                                             text::ReportPadLeft(groupedMoney(total.money, 2), 16)}));
    return lines;
}

// With shift 120 open, 121 is refused, 120 gives the live tables and 119 gives its own folder.
db::Database shiftDeliveries(int shift, int currentShift)
{
    if (shift > currentShift)
        throw NoSuchShift(std::to_string(shift));
    if (shift == currentShift)
        return db::Database::fromAlias("TempData");
    const auto location = domain::shiftarchive::shiftLocation(shift);
    // Tested before the database is handed out, so a missing folder is told as an unknown shift
    // here and not as a table error later.
    if (!db::DataFolders::exists(location))
        throw NoSuchShift(std::to_string(shift));
    return db::Database::at(location);
}

// The shift number is used for the heading alone; the deliveries come from whatever folder is
// given, so the two must belong together.
domain::printing::ReportLines pumpTransactions(int shift, const db::Database& folder, clock::LocalDateTime now)
{
    domain::printing::ReportLines lines{std::string(ReportGap),           std::string(ReportGap),
                      std::string(ReportGap),           "Pump Transaction Listing",
                      "Shift " + std::to_string(shift), domain::printing::printedAtLine(now),
                      std::string(ReportRule),          "P Time           Att.     Litres   Money",
                      std::string(ReportRule),          "********* Day Shift Sales **************"};
    // Shared by both tables below, so the closing figures cover the day and the auto shift sales
    // together.
    double litres = 0;
    text::Currency total;
    appendDeliveries(lines, folder, "PumpSale", litres, total);
    lines.emplace_back("********* Auto Shift Sales *************");
    appendDeliveries(lines, folder, "Autosale", litres, total);
    lines.emplace_back(ReportRule);
    lines.push_back("Liters " + text::ReportPadLeft(fixed(litres, FullPrecision, 2), 32));
    lines.push_back("Total  " + text::ReportPadLeft(money(total), 32));
    return lines;
}

}  // namespace qem::till::reports
