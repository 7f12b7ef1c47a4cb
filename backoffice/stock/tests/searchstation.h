#pragma once
// The stock searches' station: the label station's stock table with items whose descriptions
// sort apart from their numbers and lie close to one another.

#include "backoffice/stock/tests/labelstation.h"
#include "testing/station/tempstation.h"

namespace qem::backoffice::stock::fixture {

class SearchStationTest : public qem::testing::station::StationTest {
protected:
    SearchStationTest()
    {
        createLabelTables();
        addStockItems({
            {1001, "TEA BAGS 100", "DRINK", 32.99},
            {3002, "TAPE", "HARD", 12.50},
            {4002, "TEABREAK BISCUITS", "SNACK", 15.00},
            {3001, "Sunflower oil 750ml", "DRINK", 49.00},
        });
    }
};

}  // namespace qem::backoffice::stock::fixture
