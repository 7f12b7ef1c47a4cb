/*
 * Writes the fuel sections of the shift report and, in the same pass, readies the tables for the
 * next shift. Each section runs under guarded and works row by row: read the figures, write the
 * line, then clear the totals or make the closing figure the next opening one. That order matters,
 * because the old figures are gone once the row is posted, and a section run again would report
 * the new shift's start. The gauge section is the exception: it only reads the gauge program's
 * settings and changes nothing. Column widths add up to 40 in the detail and totals lines of the
 * tables.
 */
#include "till/shift/close/fuelsections.h"

#include "common/settings/gaugewatchini.h"
#include "platform/db/table.h"
#include "platform/text/numbertext.h"
#include "till/shift/close/reportcolumns.h"
#include "till/shift/close/sectionlookups.h"
#include "till/shift/close/sectiontexts.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/steppedtable.h"

#include <algorithm>
#include <array>

namespace qem::till::shift::close {
namespace {

namespace n = names;
constexpr int MostHoses = names::Hoses;
constexpr std::string_view TotalsLabel = "Totals";
constexpr std::string_view NotReadText = "Not read";
// Significant digits of the electronic section's theoretical, actual and standalone litres.
constexpr int TheoreticalPrecision = 14;
constexpr int ActualPrecision = 18;
constexpr int StandalonePrecision = 10;
constexpr double LeastStandaloneLitres = 1.0;

// Callers that give no precision get the report's usual number of significant digits; the
// electronic section passes its own.
std::string litres(double value, int decimals, int precision = text::ReportPrecision)
{
    return text::numberText(value, decimals, precision);
}

// Hands the amount over in raw currency units; callers pass {} to set the field to zero.
void setMoney(db::Table& table, db::FieldName field, text::Currency value)
{
    table.fieldByName(field).setAsMoney(db::MoneyUnits{value.raw()});
}

std::string code(std::int64_t number, int width) { return text::ReportPadRight(std::to_string(number), width); }

// A blank, the hose digit and `blanksAfter` blanks.
std::string hoseColumn(int hose, int blanksAfter)
{
    return " " + std::to_string(hose) + std::string(static_cast<std::size_t>(blanksAfter), ' ');
}

// A configuration table of one section.
class SectionTable : public SteppedTable {
public:
    SectionTable(ShiftCloseRun& run, std::string_view name) : SteppedTable(run, n::ConfigData, name) {}
};

// The cap keeps hose numbers within the hose fields of Totalise and within the second index of the
// standalone array.
int hosesOf(int pump) { return std::min(LookUpHoseCount(pump), MostHoses); }

// What a per-pump section reported, for its totals line.
struct HoseSums {
    double litres = 0;
    text::Currency money{};
};

// One hose of the per-pump sections: its line, its totals cleared, its figures summed.
void reportPumpHose(ShiftCloseRun& run, db::Table& row, int hose, db::FieldName litreField, db::FieldName moneyField,
                    int decimals, HoseSums& sums)
{
    // Both figures are copied out before the edit below clears their fields, since the line and
    // the sums still need them.
    const double sold = row.fieldByName(litreField).asFloat();
    const text::Currency money = moneyOf(row.fieldByName(moneyField));
    run.report.line(" " + code(row.fieldByName(field::PumpConf::Number).asInteger(), 2) + " " + hoseColumn(hose, 4) +
                    text::ReportPadLeft(litres(sold, decimals), 14) + "   " +
                    text::ReportPadLeft(amountText(money), 13));
    row.edit();
    setMoney(row, moneyField, {});
    row.fieldByName(litreField).setAsFloat(0);
    row.post();
    sums.litres += sold;
    sums.money += money;
}

void pumpTotalsLine(ShiftCloseRun& run, const HoseSums& sums)
{
    // Label 11 and litres 13 end at column 24, as do the 10 and 14 of a hose line, so the sums
    // stand under their columns.
    run.report.dashes();
    run.report.line(PadRight(TotalsLabel, 11) + text::ReportPadLeft(litres(sums.litres, 3), 13) + "   " +
                    text::ReportPadLeft(amountText(sums.money), 13));
}

}  // namespace

void WriteGradeTotals(ShiftCloseRun& run)
{
    namespace f = field::Grade;
    guarded([&] {
        run.report.beginSection("TOTAL LITERS & MONEY PER GRADE", {"Grade        PPL      Liters  Money/Sold"});
        double litreSum = 0;
        text::Currency moneySum{};
        SectionTable grades(run, n::GradeTable);
        grades.forEachRow([&](db::Table& row) {
            const std::string name = row.fieldByName(f::GradeName).asString();
            // A grade without a name gets no line and adds nothing to the sums, and its totals are
            // not cleared either.
            if (name.empty())
                return;
            const double sold = row.fieldByName(f::TotalLit).asFloat();
            const text::Currency money = moneyOf(row.fieldByName(f::TotalCurr));
            run.report.line(PadRight(name, 12) +
                            text::ReportPadLeft(amountText(moneyOf(row.fieldByName(f::Price1))), 5) +
                            text::ReportPadLeft(litres(sold, 2), 11) + " " +
                            text::ReportPadLeft(amountText(money), 11));
            row.edit();
            setMoney(row, f::TotalCurr, {});
            row.fieldByName(f::TotalLit).setAsFloat(0);
            row.post();
            litreSum += sold;
            moneySum += money;
        });
        run.report.dashes();
        // 18 and 10 end at column 28, like the 12, 5 and 11 of a grade's line. The sum shows three
        // decimals where the lines show two.
        run.report.line(PadRight(TotalsLabel, 18) + text::ReportPadLeft(litres(litreSum, 3), 10) + " " +
                        text::ReportPadLeft(amountText(moneySum), 11));
    });
}

void WritePumpTotals(ShiftCloseRun& run)
{
    namespace f = field::PumpConf;
    namespace h = n::pumpconf;
    guarded(
        [&] {
            run.report.beginSection("TOTAL LITERS & MONEY PER PUMP", {" Pump Hose        Liters      Money/Sold"});
            HoseSums sums;
            SectionTable pumps(run, h::Table);
            pumps.forEachRow(
                [&](db::Table& row) {
                    // In PumpConf NumberHose is the pump's count of hoses; in Totalise the field
                    // of the same name is used as the pump number.
                    const int hoses = std::min(static_cast<int>(row.fieldByName(f::NumberHose).asInteger()), MostHoses);
                    for (int hose = 1; hose <= hoses; ++hose)
                        reportPumpHose(run, row, hose, h::TotalLit(hose), h::TotalCurr(hose), 3, sums);
                },
                run.till.PumpCount);
            pumpTotalsLine(run, sums);
        },
        [&] { run.logError("Problem with TOTAL LITERS & MONEY PER PUMP"); });
}

void WriteAutoSalePumpTotals(ShiftCloseRun& run)
{
    namespace f = field::PumpConf;
    namespace h = n::pumpconf;
    guarded([&] {
        run.report.beginSection("TOTAL LITERS & MONEY AUTOSALES PER PUMP",
                                {" Pump Hose        Liters          R/Sold"});
        HoseSums sums;
        SectionTable pumps(run, h::Table);
        pumps.forEachRow([&](db::Table& row) {
            // Goes through all the hose fields instead of asking for the pump's hose count; the
            // fields themselves decide which hoses are listed.
            for (int hose = 1; hose <= MostHoses; ++hose) {
                const auto sold = row.fieldByName(h::ATotalLit(hose));
                // Hose 1 shows only litres sold; the others whenever the field holds a value.
                const bool listed = hose == 1 ? sold.asFloat() != 0 : !sold.isNull();
                // reportPumpHose clears with 0, not null, so hose 2, 3 or 4 still counts as
                // holding a value afterwards and is listed with zero litres if nothing is sold. A
                // hose 1 without litres is passed over whole, its money field left untouched.
                if (listed)
                    reportPumpHose(run, row, hose, h::ATotalLit(hose), h::ATotalCurr(hose), hose == 1 ? 2 : 3, sums);
            }
        });
        pumpTotalsLine(run, sums);
    });
}

void WriteMechanicalTotalisers(ShiftCloseRun& run)
{
    namespace f = field::Totalise;
    namespace h = n::totalise;
    guarded(
        [&] {
            run.report.beginSection("TOTALISERS PER LITRE MECHANICAL", {"P  H     Open       Close      L/SOLD   "});
            double soldSum = 0;
            SectionTable totalisers(run, h::Table);
            totalisers.forEachRow(
                [&](db::Table& row) {
                    // NumberHose is the pump number here, so the count of hoses has to come from
                    // hosesOf.
                    const auto pump = row.fieldByName(f::NumberHose).asInteger();
                    const int hoses = hosesOf(static_cast<int>(pump));
                    for (int hose = 1; hose <= hoses; ++hose) {
                        const double opening = row.fieldByName(h::OpMTote(hose)).asFloat();
                        const double closing = row.fieldByName(h::MTote(hose)).asFloat();
                        // With an opening of 1200.0 and a closing of 1500.5 the line shows 300.5
                        // sold, and 1500.5 becomes the opening of the next shift.
                        const double sold = closing - opening;
                        run.report.line(code(pump, 2) + " " + hoseColumn(hose, 2) +
                                        text::ReportPadLeft(litres(opening, 1), 10) + "  " +
                                        text::ReportPadLeft(litres(closing, 1), 10) + "  " +
                                        text::ReportPadLeft(litres(sold, 1), 9));
                        row.edit();
                        row.fieldByName(h::OpMTote(hose)).setAsFloat(closing);
                        row.post();
                        soldSum += sold;
                    }
                },
                run.till.PumpCount);
            run.report.dashes();
            // The label's 6 characters and a width of 34 make 40, which puts the sum under L/SOLD.
            run.report.line(std::string(TotalsLabel) + text::ReportPadLeft(litres(soldSum, 1), 34));
        },
        [&] { run.logError("Problem with TOTALISERS PER LITRE MECANICAL"); });
}

void WriteElectronicTotalisers(ShiftCloseRun& run)
{
    namespace f = field::Totalise;
    namespace h = n::totalise;
    guarded(
        [&] {
            run.report.beginSection("ELECTRONIC TOTALISERS", {"Pump   Theoretical      L/Close  R/Close",
                                                               "P  H   Actual           L/Close  R/Close"});
            // Litres the pumps delivered beyond the till's record, by pump and hose.
            std::array<std::array<double, MostHoses>, TotaliserReadings::Pumps> standalone{};
            SectionTable totalisers(run, h::Table);
            totalisers.forEachRow(
                [&](db::Table& row) {
                    const auto pump = static_cast<int>(row.fieldByName(f::NumberHose).asInteger());
                    const int hoses = hosesOf(pump);
                    for (int hose = 1; hose <= hoses; ++hose) {
                        // AddEToteL and AddEToteC are the figures the meter is expected to show;
                        // the line for them is written whether or not the pump could be read.
                        const double theoretical = row.fieldByName(h::AddEToteL(hose)).asFloat();
                        run.report.line(
                            code(pump, 2) + hoseColumn(hose, 1) +
                            text::ReportPadLeft(litres(theoretical, 1, TheoreticalPrecision), 16) + " " +
                            text::ReportPadLeft(amountText(moneyOf(row.fieldByName(h::AddEToteC(hose)))), 18));
                        // Without a reading for this shift the closing fields are not used: the
                        // expected figures stay in the row and carry on into the next shift.
                        if (!run.readings.read(pump, hose)) {
                            run.report.line(text::ReportPadLeft(NotReadText, 21));
                            continue;
                        }
                        const double actual = row.fieldByName(h::CloseEToteL(hose)).asFloat();
                        const text::Currency actualMoney = moneyOf(row.fieldByName(h::CloseEToteC(hose)));
                        // Only a meter ahead of the expected figure counts: 5012.5 against 5000.0
                        // gives 12.5 standalone litres. The pump number comes from the table, so
                        // it is checked before it serves as an index; a pump outside the range
                        // still gets its lines and its update.
                        if (actual > theoretical && pump >= 1 && pump <= TotaliserReadings::Pumps)
                            standalone[static_cast<std::size_t>(pump - 1)][static_cast<std::size_t>(hose - 1)] =
                                actual - theoretical;
                        run.report.line(text::ReportPadLeft(litres(actual, 1, ActualPrecision), 21) + " " +
                                        text::ReportPadLeft(amountText(actualMoney), 18));
                        // The meter's own figures become the next shift's starting point, so a
                        // difference reported now does not show up again at the next close.
                        row.edit();
                        row.fieldByName(h::AddEToteL(hose)).setAsFloat(actual);
                        setMoney(row, h::AddEToteC(hose), actualMoney);
                        row.post();
                    }
                },
                run.till.PumpCount);
            run.report.dashes();
            run.report.line("Standalone Liters  ");
            // The list comes after the walk, from the figures gathered there; the smaller of the
            // two counts keeps the index inside the array.
            const int pumps = std::min(run.till.PumpCount, TotaliserReadings::Pumps);
            for (int pump = 1; pump <= pumps; ++pump)
                for (int hose = 1; hose <= MostHoses; ++hose) {
                    const double extra =
                        standalone[static_cast<std::size_t>(pump - 1)][static_cast<std::size_t>(hose - 1)];
                    // A difference of 0.4 litres gets no line here, yet the update above has
                    // already taken it into the expected figure.
                    if (extra >= LeastStandaloneLitres)
                        run.report.line("Pump / Hose  : " + std::to_string(pump) + " /" + hoseColumn(hose, 1) + "   " +
                                        litres(extra, 1, StandalonePrecision));
                }
        },
        [&] { run.logError("Problem with ELECTRONIC TOTALISERS"); });
}

void WriteTankInventory(ShiftCloseRun& run)
{
    namespace f = field::TankConf;
    guarded([&] {
        run.report.beginSection("THEORETICAL TANK INVENTORY", {"Tank Opening    Closing   Drops   L/Sold"});
        double soldSum = 0;
        SectionTable tanks(run, n::TankConfTable);
        tanks.forEachRow([&](db::Table& row) {
            const double closing = row.fieldByName(f::Level).asFloat();
            // A level of exactly 0 leaves the tank out altogether: no line, no share in the sum,
            // and its opening level and drops stay as they were.
            if (closing == 0)
                return;
            const double opening = row.fieldByName(f::OpLevel).asFloat();
            const double drops = row.fieldByName(f::FuelDrops).asFloat();
            // What was there plus what was delivered, less what is left: 10000 + 5000 - 9000 gives
            // 6000 litres sold.
            const double sold = opening + drops - closing;
            run.report.line(" " + code(row.fieldByName(f::Number).asInteger(), 2) + " " +
                            text::ReportPadLeft(litres(opening, 0), 8) + " " +
                            text::ReportPadLeft(litres(closing, 0), 10) + " " +
                            text::ReportPadLeft(litres(drops, 0), 7) + " " + text::ReportPadLeft(litres(sold, 0), 8));
            // The closing level opens the next shift. The drops must go to 0 with it, as the
            // closing level already contains them and they would otherwise count as sold next
            // time.
            row.edit();
            row.fieldByName(f::OpLevel).setAsFloat(closing);
            row.fieldByName(f::FuelDrops).setAsFloat(0);
            row.post();
            soldSum += sold;
        });
        run.report.dashes();
        run.report.line(std::string(TotalsLabel) + text::ReportPadLeft(litres(soldSum, 0), 34));
    });
}

void WriteGaugeTankInventory(ShiftCloseRun& run)
{
    namespace g = settings::gaugewatch::Tank;
    using TankKey = const ini::SettingKey<settings::GaugeWatchIni, double>& (*)(int tank);
    // The figures are printed as the gauge file holds them, without sums, which is why the section
    // ends at the dashes with no totals line.
    guarded([&] {
        run.report.beginSection("ELECTRONIC TANK INVENTORY", {"Tank Gross/V  Gross/mm   Net/V   Water/V"});
        const settings::GaugeWatchIniFile gauge;
        // The bar is set up and stepped by hand because no SectionTable is walked here; at least 1
        // keeps its maximum above zero when the till has no tanks.
        run.screen.resetStepBar(std::max(run.till.TankCount, 1));
        for (int tank = 1; tank <= run.till.TankCount; ++tank) {
            // The gauge program keeps readings of its twelve tanks only; any further tank has none.
            const auto reading = [&](TankKey key) {
                // The test comes before key(tank), so no key is asked for beyond the gauge's
                // count; such a tank still gets its line, with zeros.
                return litres(tank <= g::count ? gauge.read(key(tank)) : 0.0, 0);
            };
            run.report.line(" " + code(tank, 2) + " " + text::ReportPadLeft(reading(g::Gross), 8) + " " +
                            text::ReportPadLeft(reading(g::Gross_mm), 10) + " " +
                            text::ReportPadLeft(reading(g::Net), 7) + " " +
                            text::ReportPadLeft(reading(g::Water_Vol), 8));
            run.screen.stepStepBar(1);
        }
        run.report.dashes();
    });
}

}  // namespace qem::till::shift::close
