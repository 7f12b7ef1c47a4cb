#pragma once
// A till's station for the reports: every table of the till's folders made empty (the pumps,
// tanks and grades with their starting rows), the report printer "ReportQueue", the shift printer
// "ShiftQueue" and the receipt printer "SlipQueue" in a capture spooler, a clock standing at
// 2026/03/01 02:05:09 PM, and range dialogs answered from a script.

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "domain/printing/reportlines.h"
#include "platform/clock/manualclock.h"
#include "platform/log/apperrorlog.h"
#include "platform/text/regionalsettings.h"
#include "testing/demo/rowwriter.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/reprintmarks.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"
#include "till/devices/soundevents.h"
#include "till/devices/waveplayer.h"
#include "till/reports/reportcolumns.h"
#include "till/reports/reportdialogs.h"
#include "till/reports/tillreports.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::reports::testing {

using qem::testing::demo::DemoRow;
using ::qem::testing::demo::money;

// The rule of forty hyphens under report headings.
inline const std::string Rule{ReportRule};

// Answers the range dialogs in the order the test scripted them and records which were shown.
// A fuel sale line of the pump history: the litres and money in the fields of its hose.
DemoRow fuelHistoryRow(int shift, const char* attendant, int pump, int hose, double litres, const char* amount);

class ScriptedDialogs final : public ReportDialogs {
public:
    ~ScriptedDialogs() override;

    void accept(double from, double to, int period = 1) { ranges_.push_back(ReportRange{from, to, period, true}); }
    void cancel() { ranges_.push_back(std::nullopt); }
    void answerShift(std::optional<std::string> typed) { shiftNumbers_.push_back(std::move(typed)); }

    void SelectDebtors(ReportRange& range) override { take("Debtors", range); }
    void SelectSundries(ReportRange& range) override { take("Sundries", range); }
    void SelectAttendants(ReportRange& range) override { take("Attendants", range); }
    void SelectShifts(ReportRange& range) override;
    std::optional<std::string> SelectShiftNumber() override;
    void ShowSaleLog() override { shown.emplace_back("Sale.Log"); }

    std::vector<std::string> shown;

private:
    void take(const char* dialog, ReportRange& range);

    std::deque<std::optional<ReportRange>> ranges_;
    std::deque<std::optional<std::string>> shiftNumbers_;
};

class SilentPlayer final : public devices::WavePlayer {
public:
    void play(const std::filesystem::path&) override {}
    void stop() override {}
};

class ReportStationTest : public ::testing::Test {
protected:
    ReportStationTest();

    static void add(std::string_view alias, std::string_view table, const std::vector<DemoRow>& rows);
    static void clear(std::string_view alias, std::string_view table);
    // The station's [Printers] section is these lines after the three printers' names.
    void printerSettings(const std::string& lines);
    // The bytes of the spooler's jobs on one printer, in order.
    std::vector<std::string> printedOn(std::string_view printer) const;
    // The lines as the report printer receives them, with the one feed that follows by default.
    static std::string asPrinted(const domain::printing::ReportLines& lines);

    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    qem::testing::station::TempStation station;
    clock::ManualClock clock{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    log::AppErrorLog appErrorLog{clock};
    qem::printer::testing::CaptureSpooler spooler;
    qem::testing::prompts::ScriptedPrompter prompter;
    printer::TRAWPrinter slipPrinter{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter cutter{slipPrinter, cashDraw};
    core::receipt::ReprintMarks marks{appErrorLog};
    core::receipt::ReceiptPrinter receipts{slipPrinter, cutter, marks, prompter};
    SilentPlayer player;
    devices::SoundEvents sounds{player, [](const std::string&) {}};
    core::settings::TillSettings settings;
    ReportRange range;
    ScriptedDialogs dialogs;
    TillReportsServices services{spooler, cutter, receipts, prompter, clock, settings, [](const std::string&) {},
                                 range};
    TillReports reports{services, dialogs};
};

}  // namespace qem::till::reports::testing
