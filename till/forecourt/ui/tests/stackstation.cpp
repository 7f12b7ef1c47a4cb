/*
 * Creates the station's directories, the DispData database and its Display table, then lets tests
 * add rows to that table or empty it. It also builds the environment for a display, with logs that
 * end up in the fixture's vectors.
 */
#include "till/forecourt/ui/tests/stackstation.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"

namespace qem::till::forecourt::testing {

StackStation::StackStation()
{
    // The helpers below reach the table through the DispData alias, so it has to exist before a
    // test body runs.
    tables::CreateDirectories();
    tables::CreateDispData();
    tables::CreateDisplay();
}

void StackStation::stackSale(int pump, const std::string& money, const std::string& attendant)
{
    qem::db::Table stack("DispData", "Display");
    stack.open();
    stack.append();
    stack.fieldByName(field::Display::Pump).setAsInteger(pump);
    stack.fieldByName(field::Display::TotalCurr).setAsString(money);
    stack.fieldByName(field::Display::Attendant).setAsString(attendant);
    stack.post();
}

void StackStation::clearStack() { qem::db::Database::fromAlias("DispData").emptyTable("Display"); }

// Both log callbacks hold `this`, so a display built from the result must not log after the
// fixture is gone. The application log drops the exception and keeps the procedure name.
PumpDisplayEnvironment StackStation::environment(int pumpCount)
{
    return PumpDisplayEnvironment{
        .pumps = pumps,
        .PumpCount = pumpCount,
        .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
        .writeAppErrorLog = [this](const std::exception&,
                                   std::string_view procedure) { appErrorLog.emplace_back(procedure); },
        .MulipalPumpPosEnabled = false,
        .MainForecourtTill = false,
    };
}

}  // namespace qem::till::forecourt::testing
