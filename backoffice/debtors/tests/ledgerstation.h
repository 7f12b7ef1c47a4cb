#pragma once
// A station with the back office's ledger, the accounts and the COD table, all empty, and what
// the ledger routines are handed at start: a prompter that expects its boxes, a progress that
// records what it was told and the back office's Error.Log on a clock that stands still.

#include "platform/clock/manualclock.h"
#include "platform/log/errorlog.h"
#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"
#include "platform/ui/workprogress.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::debtors {

inline constexpr std::string_view kErrorLogPath = "C:\\MivoBack\\Error.Log";

class RecordingProgress final : public ui::WorkProgress {
public:
    void begin(std::string_view caption, int steps) override;
    void step(std::string_view item) override;

    std::vector<std::string> captions;
    std::vector<int> stepCounts;  // as each stage announced them
    std::vector<std::string> items;
};

// "12.50" as money.
text::Currency money(const char* text);

class LedgerStation : public qem::testing::station::StationTest {
protected:
    LedgerStation();

    // One row of the back office's ledger; an empty account or period is left blank.
    static void addLedgerRow(std::optional<double> accNum, std::optional<int> period,
                             std::optional<text::Currency> receipt, std::optional<text::Currency> payment);

    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    clock::ManualClock clock;
    log::ErrorLog errorLog{clock, std::string(kErrorLogPath)};
    RecordingProgress progress;
    qem::testing::prompts::ScriptedPrompter prompter;
};

}  // namespace qem::backoffice::debtors
