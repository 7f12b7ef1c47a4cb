#pragma once
// The fuel chain of the configuration tables: each hose of a pump draws from a tank (PumpConf
// Hose1..Hose4), each tank holds a grade (TankConf GradeNu and Grades), each grade has six price
// levels (Grade Price1..Price6). Pump p is the p-th PumpConf row, tank t the t-th TankConf row,
// grade g the g-th Grade row; a table with fewer rows repeats its last row. Every call reads the
// tables as they are now.
//
// The look-ups run on the poll path, so a table that is not set up is written to Error.Log and
// never asked about in a box.

#include "platform/log/errorlogwriter.h"

#include <string>

namespace qem::till::forecourt::posting {

class FuelChain {
public:
    explicit FuelChain(log::ErrorLogWriter writeErrorLog);

    // The price per litre at a price level (1..6) of the grade of the hose's tank; 0 when the
    // chain gives none.
    double GetHosePrice(int level, int pump, int hose) const;

    // The grade name (TankConf Grades) of the hose's tank; empty when the chain gives none.
    std::string GetGradeType(int pump, int hose) const;

    // The tank of the hose in the PumpConf row whose Number is the pump; 0 when there is no such
    // row, the hose is outside 1..4 or the table cannot be read.
    int HoseToTank(int pump, int hose) const;

private:
    log::ErrorLogWriter writeErrorLog_;
};

// HoseToTank for a posting step: throws the engine's errors instead of answering 0, so that a
// table that cannot be read leaves the step to be tried again.
int hoseTankForPosting(int pump, int hose);

}  // namespace qem::till::forecourt::posting
