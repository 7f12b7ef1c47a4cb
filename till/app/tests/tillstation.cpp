#include "till/app/tests/tillstation.h"

#include "tables/files.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::testing {

void makeTillFolders()
{
    tables::CreateTillDataFolders();
}

void layOutDemoStation(const qem::testing::TempStation& station)
{
    qem::testing::buildDemoStation(station.root(), "demo", password::HashCost::testingOnly());
}

void setTillName(std::string_view tillId) { tillSettingsFile().write(qempos::Main::TillNumber, tillId); }

}  // namespace qem::till::testing
