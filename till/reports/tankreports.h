#pragma once
// The reports on the fuel in the tanks and the pumps' mechanical totalisers, from the
// configuration tables.

#include "domain/printing/reportlines.h"
#include "platform/ui/prompter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qem::till::reports {

// The price of price level 1 of a grade; 1 when the grade has no row. A Grade table that cannot
// be read is told ("Please set up Grades.") and prices at 1 too.
double GetGradePrice(int grade, ui::Prompter& prompter);

using GradePrice = std::function<double(int grade)>;

// "FUEL TANK ON-HAND LISTING": each tank whose opening level is set, valued at its grade's price.
domain::printing::ReportLines fuelTankListing(const GradePrice& priceOf);

// "MECHANICAL TOTALISERS": each pump hose whose totaliser is above 0.001, with a line to write on.
domain::printing::ReportLines mechanicalTotalisers();

// "TANK INVENTORY": opening, closing, deliveries and litres sold of each tank holding fuel, and what
// starts the next inventory period once the report is printed.
struct TankInventory {
    struct PrintedTank {
        std::int64_t number;
        double closing;
        double drops;
    };
    domain::printing::ReportLines lines;
    std::vector<PrintedTank> printed;
};

TankInventory tankInventory();

// Starts a new inventory period for the printed tanks, all in one transaction: each opening level
// becomes the closing level printed, and the deliveries printed are taken off the tank's
// deliveries (a delivery booked since the report was read stays for the next period).
void startNextInventoryPeriod(const TankInventory& inventory);

}  // namespace qem::till::reports
