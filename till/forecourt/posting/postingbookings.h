#pragma once
// The table work of each posting step, for a delivery already read. Each runs inside the
// caller's transaction and either books in full or throws: the engine's errors when a table
// cannot be read or written, NotBooked when the tables hold nothing to book against.

#include "platform/clock/localdatetime.h"
#include "till/forecourt/posting/currentpumpsale.h"
#include "till/forecourt/pumpstate.h"

#include <stdexcept>
#include <string>

namespace qem::till::forecourt::posting {

class NotBooked : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who and when, as the rows of the stack and the shift's lists record them.
struct DeliveryStamp {
    std::string cashier;
    clock::LocalDateTime now;
};

// The pump's stack of unpaid sales: a Display row with the account data of the pump.
void AddStackRow(const CurrentPumpSale& sale, const PumpState& pump, const DeliveryStamp& stamp);
// The shift's list of deliveries in normal mode: a PumpSale row.
void AddPumpSaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp);
// Auto-sale mode: an Autosale row priced also at the grade's second level, and the attendant's
// shift totals in Attend (one car, the litres, the money) when the attendant is on file.
void AddAutosaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp);
// Auto-sale mode without an account: the attendant's AutoAtt row counts one more sale.
void AddAutoAttSale(const CurrentPumpSale& sale);

// The hose's shift totals in its PumpConf row (Number = pump): TotalLit<h>/TotalCurr<h>, and
// for the auto-sale totals ATotalLit<h>/ATotalCurr<h>. NotBooked without the row or for a hose
// outside 1..4.
void AddHoseTotals(const CurrentPumpSale& sale);
void AddAutoHoseTotals(const CurrentPumpSale& sale);
// The grade's TotalLit and TotalCurr, by GradeName; NotBooked when no grade has that name.
void AddGradeTotals(const CurrentPumpSale& sale);

// The hose's running totalisers after the sale.
struct HoseTotalisers {
    double mechanical = 0.0;  // MTote<h>
    double electronic = 0.0;  // AddEToteL<h>
};
// Totalise row of the pump (NumberHose): MTote<h> and AddEToteL<h> grow by the litres,
// AddEToteC<h> by the money. NotBooked without the row or for a hose outside 1..4.
HoseTotalisers UpdateTotalisers(int pump, int hose, text::Currency money, double litres);
// The totalisers the pump's row holds now (after a booking found in the journal).
HoseTotalisers readTotalisers(int pump, int hose);

// The totaliser the till recorded for the hose at the shift's close (CloseEToteL<h> of the
// pump's Totalise row); 0 without the row or for a hose outside 1..4.
double recordedHoseTote(int pump, int hose);

// Lowers the Level of the TankConf row whose Number is the tank by the litres. False when there
// is no such tank: nothing is booked, and that is not held against the sale.
bool UpdateTankLevel(int tank, double litres);

}  // namespace qem::till::forecourt::posting
