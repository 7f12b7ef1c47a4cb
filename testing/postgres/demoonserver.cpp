/*
 * Names the new database in the station's settings before building the demo, so that the demo's
 * tables land there.
 */
#include "testing/postgres/demoonserver.h"

#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"

namespace qem::testing::postgres {

DemoOnServer::DemoOnServer(const station::TempStation& station) {
    database_.serveStation(station);
    demo::buildDemoStation(station.root(), "demo", tables::password::HashCost::testingOnly());
}

}  // namespace qem::testing::postgres
