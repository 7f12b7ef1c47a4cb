#pragma once
// The unit set-up window's work: a unit's keys shown as fields and every change written straight
// into MivoBack.Ini [Main]. Roots are stored as typed; the fields say why one cannot be used.

#include "backoffice/core/units.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qem::backoffice::core {

inline constexpr std::string_view kWarehouseNotUsed = "Not Used";

struct UnitFields {
    std::string root;
    std::string rootProblem;  // why the root cannot be used; empty when it can
    std::string permData;
    std::string warehouse;
    std::string stockTable;   // the file the unit sells from, "Stock.db" or "Stock<n>.db"
    std::string tanks;
    std::string pumps;
    std::string tillProblem;  // why the till's own tank and pump numbers were not read
    bool slaveVisible = false;
    bool slave = false;
};

class UnitSetup {
public:
    // `tillFolder` is the till's folder below a unit's root ("QemPos").
    explicit UnitSetup(std::string tillFolder);

    // The `Name` of every PermData StoWH row, in table order.
    static std::vector<std::string> warehouseNames();

    // Shows the unit's keys. A forecourt till's tanks and pumps come from the till's own settings
    // file and are written to the unit's keys; when that file cannot be read the stored numbers
    // stay and `tillProblem` says why. A name that is no unit empties every field.
    UnitFields choose(std::string_view unitName);

    // Writes the root as typed; returns why it cannot be used (empty when it can).
    std::string writeRoot(std::string_view text);
    void writePermData(std::string_view text);
    void writeTanks(std::string_view text);
    void writePumps(std::string_view text);
    // The StoWH row named `name` gives the stock table (its `Number` - 1, none 0); the unit's keys
    // take both. Returns the stock table's file name.
    std::string chooseWarehouse(std::string_view name);
    void writeSlave(bool slave);

private:
    struct TillCounts {
        std::string tanks;
        std::string pumps;
    };
    // The till's tanks and pumps under `root`; the problem's text when they cannot be read.
    std::variant<TillCounts, std::string> readTill(std::string_view root) const;

    std::string tillFolder_;
    const UnitKeys* unit_ = nullptr;
};

}  // namespace qem::backoffice::core
