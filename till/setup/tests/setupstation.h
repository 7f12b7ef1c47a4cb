#pragma once
// The demo station ("FC  1 - A") with the services the set-up work takes: a scripted prompter, a
// clock standing still and the till's logs on it.

#include "platform/clock/manualclock.h"
#include "platform/db/fieldname.h"
#include "platform/db/value.h"
#include "tables/fieldnames.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/text/currency.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/core/settings/tillsettings.h"

#include <string>
#include <vector>

namespace qem::till::setup::testing {

// An amount written as the regional settings write it.
text::Currency money(const char* text);

class SetupStation : public qem::testing::station::StationTest {
protected:
    SetupStation();

    // Error.Log's messages, without date and time.
    std::vector<std::string> errorLogLines() const;
    // The values of `field` down the table, in its order, as text.
    static std::vector<std::string> column(const char* alias, const char* table, db::FieldName field);
    static int rowCount(const char* alias, const char* table);
    // Price1 of the Grade rows, the pump prices, in table order.
    static std::vector<text::Currency> pumpPrices();
    // Appends one row of named values.
    static void addRow(const char* alias, const char* table,
                       const std::vector<std::pair<db::FieldName, db::Value>>& values);

    clock::ManualClock clock{clock::makeLocalDateTime({2024, 3, 5, 14, 5, 9, 0})};
    qem::testing::prompts::ScriptedPrompter prompter;
    log::ErrorLog errorLog{clock};
    log::SaleLog saleLog{clock};
    core::settings::TillSettings settings;
};

}  // namespace qem::till::setup::testing
