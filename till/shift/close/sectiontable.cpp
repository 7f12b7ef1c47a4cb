/*
 * Drives the body of the shift report from one ordered table of rows. The gates are read from the
 * settings into a list first, and runSections then walks table and list side by side by index, so
 * both must keep the same order and length. Each writer adds its lines and totals to the shared
 * run, and later rows use what earlier ones left there. A failing writer does not stop the walk,
 * but an exception from the callback does.
 */
#include "till/shift/close/sectiontable.h"

#include "till/core/tillsettingsfile.h"
#include "till/shift/close/attendantsections.h"
#include "till/shift/close/filehosetotals.h"
#include "till/shift/close/fuelsections.h"
#include "till/shift/close/moneysections.h"
#include "till/shift/close/shopsections.h"

#include <array>
#include <exception>
#include <utility>

namespace qem::till::shift::close {
namespace {

// Compared with the till's id character by character, so both blanks after "FC" count.
constexpr std::string_view MainForecourtTill = "FC  1 - A";

using G = GateKind;

constexpr SectionGate always{G::Always, nullptr};
// Keeps the address of the key, not its value, so the key must outlive the table.
constexpr SectionGate on(const settings::QemPosKey<bool>& key) { return {G::Switch, &key}; }
constexpr SectionGate onMainTill(const settings::QemPosKey<bool>& key) { return {G::MainForecourtTillSwitch, &key}; }
namespace sh = settings::qempos::Shift;

// The order is part of the result. The sales summary stays last because it uses totals that the
// account, payout and drop sections set, and then puts some of them back to zero; a section moved
// below it would hand on its money too late. The trailing values are, in order: step the bar,
// status only, lead status, sum when shut. Four rows set the last one: the posting of auto sales,
// the short sundry sales, the account transactions and the cash payouts.
const std::array<SectionRow, 31> Rows{{
    {"Write Liters per grade...", on(sh::LitersPerGrade), WriteGradeTotals,
     " .... Please Wait...  Create Liters per Grade ", "Unable to create liters per grade"},
    {"Write Liters per pump...", on(sh::LitersPerPump), WritePumpTotals,
     " .... Please Wait...  Create Liters per Pump ", "Unable to create liters per pump"},
    {"Create AutoSale Check...", on(sh::AutoSales), WriteAutoSalePumpTotals, " .... Please Wait...  Create Auto Sale ",
     "Unable to update autosale"},
    {"Updates Autosales...", on(sh::AutoSales), WriteAttendantAutoSales, " .... Please Wait...  Create Auto Sale ",
     "Unable to update autosale"},
    {"Updates Autosales...", on(sh::AutoSales), PostAutoSalesToSaleMast, " .... Please Wait...  Create Auto Salemast ",
     "Unable to update autosales to salemast", true, false, {}, true},
    {"Create File Check...", always, AddFileHoseTotals, " .... Please Wait...  Create File Check ",
     "Unable to do file check"},
    {"Write Totalisers...", on(sh::TotePerPump), nullptr, {}, {}, true, true},
    {"Write Manual Totalisers...", on(sh::ManualLiters), WriteMechanicalTotalisers,
     " .... Please Wait...  Create Manual Totalisers ", "Unable to write manual totalisers"},
    {"Write Totalisers...", on(sh::Totalisers), WriteElectronicTotalisers, " .... Please Wait...  Create Totalisers ",
     "Unable to write Totalisers"},
    {"Write Tankinventry...", on(sh::TankSales), WriteTankInventory, " .... Please Wait...  Create Tank inventory ",
     "Unable to write Tank inv"},
    {"Write Tankinventry...",
     {G::TankGauge, nullptr},
     WriteGaugeTankInventory,
     " .... Please Wait...  Create Electronic Tank inventory ",
     {},
     false},
    {"Write Closing Stock...", on(sh::ClosingStock), WriteClosingStock, " .... Please Wait...  Create Closing Stock ",
     "Unable to write closing stock"},
    {"Write Combo Sundry Sales...", on(sh::ComboSales), WriteComboSales,
     " .... Please Wait...  Create Combo items Sales ", "Unable to write combo Sales detial"},
    {"Write Sundry Sales...", on(sh::SundryLong), WriteSundryDetails, " .... Please Wait...  Create Detail Sundry ",
     "Unable to write sundrie detial"},
    {"Write Special Sundry Sales...", on(settings::qempos::Main::EnableGS), WriteSpecialGroupSundries,
     " .... Please Wait...  Create Special sun1 ", "Unable to write special sun1"},
    {"Write Special Sundry Sales...", on(settings::qempos::Main::EnableGS1), WriteSpecialGroupSundries1,
     " .... Please Wait...  Create Special sun2 ", "Unable to write special sun2"},
    {"Write Sundry Sales...", on(sh::SundrySalesShort), WriteSundrySales,
     " .... Please Wait...  Create Sundry summary ", "Unable to write sundry short", true, false, {}, true},
    {"Write Attendants Sales...", onMainTill(sh::Attendants), WriteAttendantSales,
     " .... Please Wait...  Create Attendant 1", "Unable to write attandants sales 1"},
    {"Write Attendants Sales...", onMainTill(sh::Attendants1), WriteAttendantCarCount,
     " .... Please Wait...  Create Atttendant 2 ", "Unable to write attandants sales 2"},
    {"Write Attendants Sales...", onMainTill(sh::Attendants2), WriteAttendantLiters,
     " .... Please Wait...  Create Attendant 3 ", "Unable to write attandants sales 3"},
    {"Write Debtor Sales...", on(sh::DebtorTrans), WriteAccountTransactions, " .... Please Wait...  Create Debtrans ",
     "Unable to write debtor salses", true, false, {}, true},
    {"Write Debtor Sales...", on(sh::DebtorTrans), WriteAccountPayments, " .... Please Wait...  Create Payments ",
     "Unable to write debtor payments"},
    {"Write Oil Sales...", on(sh::CCodSales), WriteCodTransactions, " .... Please Wait...  Create Cod Transactions ",
     "Unable to write Cod Trans"},
    {"Write Oil Sales...", on(sh::OilsNotPaid), WriteOilsNotPaid, " .... Please Wait...  Create Outsatanding oil ",
     "Unable to write outstanding oils"},
    {"Write End Drops...", always, WriteEndOfSale, " .... Please Wait...  Create End  ", "Unable to write drops"},
    {"Write End Drops...", always, WriteReceiptVoids, " .... Please Wait...  Create Voids ", "Unable to write voids"},
    {"Write Cash Payouts...", on(sh::CashPayouts), WriteCashPayouts, " .... Please Wait...  Create CashPay-outs ",
     "Unable to write cash pay-outs", true, false, {}, true},
    {"Write Cash Drops...", always, WriteCashDrops, " .... Please Wait...  Create Cash Drops ",
     "Unable to write cash drop"},
    {"Write Attendant Clock-In...",
     on(sh::ClockIn),
     WriteClockInActivity,
     {},
     {},
     false,
     false,
     "Write Clock in Times ..."},
    {{},
     on(sh::CardSales),
     WriteCardTransactions,
     " .... Please Wait...  Create Card Sales ",
     "Unable to write Card Sales",
     true,
     false,
     "Write Card Sales ..."},
    {"Write Sales Per bank Type...", always, WriteSalesSummary, " .... Please Wait...  Create Banking ",
     "Unable to write banking"},
}};

bool gateOpen(const SectionGate& gate, const settings::QemPosIniFile& file, const core::settings::TillSettings& till)
{
    switch (gate.kind) {
    case G::Always:
        return true;
    case G::Switch:
        // A Switch row must carry a key, as it is dereferenced unchecked; Always and TankGauge
        // rows leave it null.
        return file.read(*gate.key);
    case G::TankGauge:
        return till.TankGaugeEnabled;
    case G::MainForecourtTillSwitch:
        // The key is read only on the matching till; on another till the gate is shut whatever the
        // setting says.
        return till.TillId == MainForecourtTill && file.read(*gate.key);
    }
    return false;
}

// A status-only row counts as built although its writer is null, so runSections has to test
// statusOnly before it calls a writer.
bool built(const SectionRow& row) { return row.writer || row.statusOnly; }

// A shut section's totals: the writer runs with its lines dropped afterwards. A failure that
// escapes it goes to the sale trace as an open section's would.
void sumWithoutLines(ShiftCloseRun& run, const SectionRow& row,
                     const std::function<void(std::string_view failureLine)>& writeFailure)
{
    // The writer fills an empty report while the real one waits here; its changes to run.totals
    // remain. The writer is called without a test, so a row that sums when shut must have one.
    ShiftReport printed = std::exchange(run.report, {});
    try {
        row.writer(run);
    } catch (const std::exception&) {
        if (!row.failureLine.empty())
            writeFailure(row.failureLine);
    }
    // Also reached after a writer's exception, which the handler above swallows. The lines
    // gathered meanwhile are dropped by this assignment.
    run.report = std::move(printed);
}

}  // namespace

std::span<const SectionRow> sectionTable() { return Rows; }

// Gives one entry for each row, unbuilt ones included, because runSections looks a gate up by the
// row's index. One settings object serves the whole loop.
std::vector<bool> readSectionGates(const core::settings::TillSettings& till)
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    std::vector<bool> gates;
    for (const auto& row : Rows)
        gates.push_back(gateOpen(row.gate, file, till));
    return gates;
}

// The suffix brings its own leading blank: shift 12 with " .... Please Wait...  Create Voids "
// reads "Busy changing shift no : 12 .... Please Wait...  Create Voids ".
std::string progressCaption(int shift, std::string_view suffix)
{
    return "Busy changing shift no : " + std::to_string(shift) + std::string(suffix);
}

// With the DebtorTrans switch off, WriteAccountTransactions still runs for its totals and its
// lines are dropped, while WriteAccountPayments, under the same switch, is passed over. With it
// on, both run and print.
void runSections(ShiftCloseRun& run, const std::vector<bool>& gates,
                 const std::function<void(std::string_view failureLine)>& writeFailure,
                 const std::function<void(const SectionRow&)>& afterEach)
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const auto& row = Rows[i];
        if (!built(row))
            continue;
        // The clock-in and card rows have such a text, which therefore appears even when their
        // gate is shut.
        if (!row.leadStatus.empty())
            run.screen.showStatus(std::string(row.leadStatus));
        // A list shorter than the table counts as shut for the rows beyond its end, which also
        // keeps the index in range.
        if (i >= gates.size() || !gates[i]) {
            if (row.sumsWhenShut) {
                sumWithoutLines(run, row, writeFailure);
                // A silent run can touch the database like an open one, so the caller's check
                // follows it too. Status, caption and bar stay as they were.
                afterEach(row);
            }
            continue;
        }
        if (!row.status.empty())
            run.screen.showStatus(std::string(row.status));
        if (row.statusOnly) {
            run.screen.stepOverallBar();
        } else {
            try {
                row.writer(run);
                // Set after the writer returns, so a writer that throws leaves the previous
                // caption standing and the bar where it was.
                if (!row.suffix.empty())
                    run.screen.showCaption(progressCaption(run.shift, row.suffix));
                if (row.stepsOverallBar)
                    run.screen.stepOverallBar();
            } catch (const std::exception&) {
                // The tank gauge and clock-in rows have no failure line, so their exceptions pass
                // without a trace entry.
                if (!row.failureLine.empty())
                    writeFailure(row.failureLine);
            }
        }
        // Outside the try block on purpose of control flow: an exception from the callback leaves
        // runSections and ends the walk, where a writer's exception would only end its own row. It
        // runs after a failed writer as well.
        afterEach(row);
    }
}

}  // namespace qem::till::shift::close
