#pragma once
// A station whose DispData holds an empty `Display`, the pump sale stack, and a display of its
// pumps over it that records what it logs.

#include "testing/station/tempstation.h"
#include "till/forecourt/ui/pumpdisplay.h"

#include <string>
#include <vector>

namespace qem::till::forecourt::testing {

class StackStation : public qem::testing::station::StationTest {
protected:
    StackStation();

    // A sale on the stack: "224.90" by JOHN at pump 3.
    void stackSale(int pump, const std::string& money, const std::string& attendant = "JOHN");
    void clearStack();
    // The display over `pumps` with `pumpCount` pumps; logs go to the vectors below.
    PumpDisplayEnvironment environment(int pumpCount);

    PumpStates pumps;
    std::vector<std::string> errorLog;
    std::vector<std::string> appErrorLog;  // "<procedure>"
};

}  // namespace qem::till::forecourt::testing
