#include "till/forecourt/ui/tests/stackstation.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/files.h"

namespace qem::testing {

StackStation::StackStation()
{
    tables::CreateDirectories();
    tables::CreateDispData();
    tables::CreateDisplay();
}

void StackStation::stackSale(int pump, const std::string& money, const std::string& attendant)
{
    db::Table stack("DispData", "Display");
    stack.open();
    stack.append();
    stack.fieldByName("Pump").setAsInteger(pump);
    stack.fieldByName("TotalCurr").setAsString(money);
    stack.fieldByName("Attendant").setAsString(attendant);
    stack.post();
}

void StackStation::clearStack() { db::Database::fromAlias("DispData").emptyTable("Display"); }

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

}  // namespace qem::testing
