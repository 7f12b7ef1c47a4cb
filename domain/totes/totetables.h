#pragma once
// What the totaliser-reading drivers write besides Totalise: the totaliser history ToteHist
// (ConfigData; a Wayne Direct or iGem hose reading at the shift close) and the open shift's
// totaliser log ToteLog (TempData; every Wayne M70 reading, before the reading is stored).

#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"
#include "platform/log/errorlogwriter.h"

#include <optional>
#include <string>

namespace qem::domain::totes {

struct ToteHistRow {
    int Period = 0;     // the active period, as the shift close read it
    std::string Shift;  // the shift being closed, as the main screen shows it
    int Pump = 0;
    int Hose = 0;
    double OpenLit = 0;   // 0 when nothing was read
    text::Currency OpenCurr{};  // 0 when nothing was read
};

// Appends the row. A failure writes "Code - 218 - Update Problem" to Error.Log and leaves no row.
void WriteToteHist(const ToteHistRow& row, const log::ErrorLogWriter& writeErrorLog);

// The hose's closing litre reading in Totalise, against which a new reading is logged: 0 when
// the pump has no row or the hose is not 1 to 4. Throws the engine's errors.
double storedClosingLitres(int pump, int hose);

// Whether the pump has its row in Totalise. Throws the engine's errors.
bool hasTotaliseRow(int pump);

// Stores a reading as the hose's closing readings in Totalise (hoses 1 to 4); a value that was
// not read leaves its field as it was. False when the pump has no row. Throws the engine's errors.
bool storeClosingReading(int pump, int hose, std::optional<double> litres, std::optional<text::Currency> money);

// Appends the reading of pump and hose to ToteLog: Time (regional), NewTote, oldTote (the
// stored closing reading) and their difference. Call before storing the reading in Totalise.
// Throws the engine's errors.
void WriteToteLog(int pump, int hose, double reading, clock::LocalDateTime now);

}  // namespace qem::domain::totes
