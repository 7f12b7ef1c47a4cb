/*
 * Makes the checks that come before certain menu actions open their windows, and registers those
 * actions with the opener registry. Purchases and stock take shut each other out through the rows
 * in the other's work table, the vehicle and driver windows need a chosen account, and a shift
 * import is followed by a reload of the shift ranges. The windows come in as callbacks, so none is
 * built here.
 */
#include "backoffice/core/entrysteps.h"

#include "backoffice/core/folders.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/paths/paths.h"

namespace qem::backoffice::core {

namespace {

// A single row in the other work's table is enough to refuse. An unset window is passed over
// without a message.
void OpenWhenEmpty(ui::Prompter& prompter, std::string_view otherWork, const char* refusal, const Opener& window)
{
    if (WorkTableRows(otherWork) > 0) {
        prompter.warning(refusal);
        return;
    }
    if (window)
        window();
}

}  // namespace

int WorkTableRows(std::string_view table)
{
    try {
        db::Table rows("MivoBack", table);
        rows.open();
        const int count = rows.recordCount();
        rows.close();
        return count;
    } catch (const db::DbError&) {
        // A table that cannot be opened or read counts as empty, so it does not hold back the
        // other work.
        return 0;
    }
}

void OpenPurchases(ui::Prompter& prompter, const Opener& purchaseWindow)
{
    OpenWhenEmpty(prompter, "StTake",
                  "Stock Purchases Procedure Cannot Begin While\n\rStock Take Are in Progress", purchaseWindow);
}

void OpenStockTake(ui::Prompter& prompter, const Opener& stockTakeWindow)
{
    OpenWhenEmpty(prompter, "InvTemp",
                  "Stock Take Procedure Cannot Begin While\n\rStock Purchases Are in Progress", stockTakeWindow);
}

void OpenForChosenAccount(const BackOfficeSession& session, const Opener& chooseAccount, const Opener& window)
{
    chooseAccount();
    // The chooser gives its answer through the session, and both values must be filled for the
    // window to open.
    if (!session.ChosenValue1.empty() && !session.ChosenValue2.empty())
        window();
}

void ImportShifts(const BackOfficeSession& session, clock::Clock& clock, const Opener& importWindow,
                  const std::function<void(int period, int year)>& reloadShiftRanges)
{
    // Taken before the window opens, so an import that runs past midnight at the year's end still
    // reloads the year it began in.
    const int year = clock::splitLocalDateTime(clock.now()).year;
    try {
        importWindow();
    } catch (...) {
        // The ranges are reloaded after a failed import too, and the error then goes on to the
        // caller.
        reloadShiftRanges(session.ActivePeriod, year);
        throw;
    }
    reloadShiftRanges(session.ActivePeriod, year);
}

std::filesystem::path ErrorLogFile(const BackOfficeSession& session)
{
    return paths::resolve(errorLogPath(session.BackOfficeRoot));
}

// The lambdas keep copies of the window functions but only refer to the session, prompter and
// clock, which must outlive the registry. An action whose callbacks are not all set gets no opener
// here.
void RegisterEntrySteps(OpenerRegistry& openers, EntryServices services, const EntryWindows& windows)
{
    BackOfficeSession& session = services.session;
    ui::Prompter& prompter = services.prompter;
    if (windows.purchases)
        openers.add(Action::AddStockPurchase, [&prompter, window = windows.purchases] { OpenPurchases(prompter, window); });
    if (windows.stockTake)
        openers.add(Action::StockTake, [&prompter, window = windows.stockTake] { OpenStockTake(prompter, window); });
    const std::pair<Action, Opener> accountWindows[] = {{Action::AddEditVehicle, windows.vehicles},
                                                        {Action::AddEditDrivers, windows.drivers}};
    for (const auto& [action, window] : accountWindows)
        if (windows.chooseAccount && window)
            openers.add(action, [&session, choose = windows.chooseAccount, window] {
                OpenForChosenAccount(session, choose, window);
            });
    if (windows.importShifts && windows.reloadShiftRanges)
        openers.add(Action::ImportShifts, [&session, &clock = services.clock, window = windows.importShifts,
                                           reload = windows.reloadShiftRanges] {
            ImportShifts(session, clock, window, reload);
        });
}

}  // namespace qem::backoffice::core
