/*
 * Ends the old shift's log-in, remakes the shift tables and seeds the next shift's pay types. The
 * tables come from a fixed list of steps, each pairing the text shown on the screen with the
 * creators it runs; pay types and log-ins are handled apart from that list. The order of calls
 * matters: WriteShiftHeader reads the log-ins, so the log-out must come before it for the closing
 * time to show, and the emptying after it. No exception is caught here, so a failure reaches the
 * caller and the steps after it do not run.
 */
#include "till/shift/close/newshift.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "tables/files.h"
#include "till/core/sale/paytypenumbers.h"
#include "till/shift/close/shiftfields.h"

#include <array>
#include <initializer_list>

namespace qem::till::shift::close {
namespace {

namespace n = names;

// One text may cover several creators: the Autosale row runs three, in the order written.
struct NewFilesStep {
    std::string_view status;
    std::initializer_list<void (*)()> creators;
};

namespace t = tables;
const std::array<NewFilesStep, 25> NewFilesSteps{{
    {"Creating New TempData Directory...", {t::CreateTempData}},
    {"Creating New Autosale Files...", {t::CreateTempAutoAtt, t::CreateAutoSale, t::CreateComboSales}},
    {"Creating New PumpHist Files...", {t::CreatePumpHistTemp}},
    {"Creating New SunTemp Files...", {t::CreateSundryTempData}},
    {"Creating New CashPay Files...", {t::CreateCashPay}},
    {"Creating New PumpSale Files...", {t::CreatePumpSale}},
    {"Creating New Receipt Files...", {t::CreateReceipt}},
    {"Creating New RepRec Files...", {t::CreateRepRec}},
    {"Creating New SaleMast Files...", {t::CreateSaleMast}},
    {"Creating New Droplog Files...", {t::CreateDropFile}},
    {"Creating New Sundry Files...", {t::CreateSundryDetails}},
    {"Creating New Link Files...", {t::CreateLinkFile}},
    {"Creating New SpecSun Files...", {t::CreateSpecialSundry}},
    {"Creating New SpecSun1 Files...", {t::CreateSpecialSundry1}},
    {"Creating New DebtRep Files...", {t::CreateDebtRep}},
    {"Creating New SaleVoid Files...", {t::CreateSaleVoid}},
    {"Creating New Void Files...", {t::CreateEnd}},
    {"Creating New DropType Files...", {t::CreateDropType}},
    {"Creating New paytemp Files...", {t::CreatePayTemp}},
    {"Creating New totelog Files...", {t::CreateToteLog}},
    {"Creating New Debtrans Files...", {t::CreateDebTransTemp}},
    {"Creating New AttLog Files...", {t::CreateAttLogTemp}},
    {"Creating New Refund Files...", {t::CreateRefund}},
    {"Creating New SaleTemp Files...", {t::CreateSaleTemp}},
    {"Creating New StoVal Files...", {t::CreateStoVal}},
}};

// The list has 25 rows and the loop steps the bar by one for each, so it ends two steps short of
// this maximum.
constexpr int NewFilesBarMaximum = 27;
// Pay types 1 to 4 stay as the table creator writes them; with no more configured rows than
// that the seed leaves the table as created.
constexpr int FixedPayTypes = 4;

// Both cursors must already stand on their rows, the shift's row in edit or append state; the
// caller sets the number and posts.
void copyPayType(db::Table& configured, db::Table& shift)
{
    namespace f = field::PayType;
    shift.fieldByName(f::Description).setValue(configured.fieldByName(f::Description).value());
    shift.fieldByName(f::CDrop).setValue(configured.fieldByName(f::CDrop).value());
    // An older layout without the card switch keeps the rest.
    if (auto card = configured.findField(f::CardType); card && shift.findField(f::CardType))
        shift.fieldByName(f::CardType).setValue(card->value());
}

}  // namespace

// Closes at most one row, the one the index finds under the key true; when there is none the table
// is left unchanged.
void LogOutCashier(const clock::Clock& clock)
{
    namespace f = field::Login;
    db::Table logins(n::TempData, n::LoginTable);
    logins.setIndexName(n::LoginIndex);
    logins.open();
    if (logins.findKey({true})) {
        // One reading serves both fields, so a log-out around midnight cannot pair one day's date
        // with the other day's time.
        const auto now = clock.now();
        logins.edit();
        logins.fieldByName(f::OutDate).setAsString(text::dateToStr(now));
        logins.fieldByName(f::OutTime).setAsString(text::timeToStr(now));
        logins.fieldByName(f::LoggedIn).setAsBoolean(false);
        logins.post();
    }
    logins.close();
}

void CreateNewShiftFiles(ShiftCloseRun& run)
{
    run.screen.resetStepBar(NewFilesBarMaximum);
    for (const auto& step : NewFilesSteps) {
        run.screen.showStatus(std::string(step.status));
        // Reported before the creators run, so that when one throws, its own step is the last one
        // reported.
        run.reach(step.status);
        for (const auto create : step.creators)
            create();
        run.screen.stepStepBar(1);
    }
}

// With configured numbers 1, 2, 3, 4, 5, 7 and 16 there are seven rows, so the copy goes ahead: 1
// to 4 are skipped, 5 edits the row the creator made, 7 is appended, and 16 is left out as above
// the highest number, 15.
void CopyPayTypes()
{
    namespace f = field::PayType;
    tables::CreatePayTypeTemp();
    db::Table configured(n::ConfigData, n::PayTypeTable);
    configured.open();
    // Tests the number of rows, not the numbers in them; the table made above stays fresh on this
    // way out too.
    if (configured.recordCount() <= FixedPayTypes)
        return;
    db::Table shift(n::TempData, n::PayTypeTable);
    shift.open();
    // By number, whatever position a number has in the configured list: a created row takes the
    // configured texts and flags of its number, a further number is added. A number outside the
    // pay types' range is left out, as it would move the tenders reached by position.
    for (configured.first(); !configured.eof(); configured.next()) {
        const auto number = configured.fieldByName(f::Number).asInteger();
        if (number <= FixedPayTypes || number > core::sale::HighestPayTypeNumber)
            continue;
        // A number configured twice finds the row posted the first time, so the later entry
        // overwrites it and no second row appears.
        if (shift.findKey({number})) {
            shift.edit();
        } else {
            shift.append();
            shift.fieldByName(f::Number).setAsInteger(number);
        }
        copyPayType(configured, shift);
        shift.post();
    }
}

void ClearLoginTable() { db::Database::fromAlias(n::TempData).emptyTable(n::LoginTable); }

}  // namespace qem::till::shift::close
