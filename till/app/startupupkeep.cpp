/*
 * Clears lock files and renews table indexes at start-up, as far as the settings file switches
 * each step on. The lock steps come first and are independent of each other; the index step
 * deletes the old index files of a folder and then calls that folder's rebuild functions. PermData
 * and the configuration tables are touched by the index step only on the main forecourt till,
 * TempData on every till. The file and rebuild lists are constant arrays, so a table is added or
 * dropped there and not in the control flow.
 */
#include "till/app/startupupkeep.h"

#include "platform/paths/filesweep.h"
#include "platform/paths/paths.h"
#include "tables/index.h"
#include "till/app/tillnames.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace qem::till::app {

namespace {

// Pairs a rebuild function with the text of its error box, so that one loop serves every folder
// and a failure still names its table.
struct IndexRebuild {
    void (*rebuild)();
    std::string_view failure;
};

constexpr IndexRebuild PermDataRebuilds[] = {
    {tables::CreateStockIndex, "Problem with Stock index or table ! "},
    {tables::CreateDebtMastIndex, "Problem with DebtMast index or table ! "},
    {tables::CreateDebtVechIndex, "Problem with DebtVech index or table ! "},
};
constexpr IndexRebuild ConfigDataRebuilds[] = {
    {tables::CreateGradeIndex, "Problem with Grade.db index or table ! "},
    {tables::CreatePayTypeIndex, "Problem with Paytype.db index or table ! "},
    {tables::CreatePumpConfigIndex, "Problem with PumpConfig.db index or table ! "},
    {tables::CreateTankConfIndex, "Problem with Tank.db index or table ! "},
};
// TempData has a PayType table of its own, so its rebuild is CreateTempPayTypeIndex and not the
// CreatePayTypeIndex of the configuration list.
constexpr IndexRebuild TempDataRebuilds[] = {
    {tables::CreateTempPayTypeIndex, "Problem with PayType index or table ! "},
    {tables::CreateReceiptIndex, "Problem with Receipt index or table ! "},
    {tables::CreateRepRecIndex, "Problem with RepRec index or table ! "},
    {tables::CreateSaleMastIndex, "Problem with Salemast index or table ! "},
    {tables::CreateSaleTempIndex, "Problem with Saletemp index or table ! "},
};

// Index and validity files of the old table store; our engine writes none, so on a healthy
// station these find nothing.
constexpr std::string_view PermDataIndexFiles[] = {
    "Stock.PX",     "Stock.VAL",    "DebtVech.PX",  "DebtVech.Val", "DebtVech.XG0", "DebtVech.YG0", "DebtVech.XG1",
    "DebtVech.YG1", "DebtMast.PX",  "DebtMast.VAL", "DebtMast.XG0", "DebtMast.YG0", "DebtMast.XG1", "DebtMast.YG1"};
constexpr std::string_view ConfigDataIndexFiles[] = {"Grade.PX",     "Grade.XG0",    "Grade.YG0",
                                                     "PayType.PX",   "PayType.XG0",  "PayType.YG0",
                                                     "PumpConf.PX",  "TankConf.PX"};
constexpr std::string_view TempDataIndexFiles[] = {"PayTemp.VAL", "PayType.PX",  "PayType.VAL", "PayType.XG0",
                                                   "PayType.YG0", "Receipt.PX",  "RepRec.PX",   "RepRec.VAL",
                                                   "RepRec.XG0",  "RepRec.YG0",  "SaleMast.PX", "SaleTemp.PX"};

// Folder and file name are joined as they stand, so the folder must end in a backslash:
// "C:\QemPos\PermData\" and "Stock.PX" give "C:\QemPos\PermData\Stock.PX".
template <std::size_t N>
void deleteFiles(std::string_view stationFolder, const std::string_view (&files)[N])
{
    for (auto file : files) {
        // The error_code overload reports a failed removal here instead of throwing, so a missing
        // or locked file does not stop the rest of the list.
        std::error_code ignored;
        std::filesystem::remove(paths::resolve(std::string(stationFolder) + std::string(file)), ignored);
    }
}

template <std::size_t N>
void rebuild(const IndexRebuild (&rebuilds)[N], ui::Prompter& prompter)
{
    for (const auto& step : rebuilds) {
        // The try stands inside the loop: if the DebtMast rebuild throws, its box is shown and
        // DebtVech is still rebuilt.
        try {
            step.rebuild();
        } catch (const std::exception&) {
            prompter.error(std::string(step.failure));
        }
    }
}

}  // namespace

void runStartupUpkeep(const settings::QemPosIniFile& settings, std::string_view tillId, ui::Prompter& prompter)
{
    namespace k = settings::qempos::Startup;
    // Only the value 1 switches a step on; 0, 2 or -1 leave it off.
    const auto switched = [&](const settings::QemPosKey<int>& key) { return settings.read(key) == 1; };
    const bool mainTill = isMainForecourtTill(tillId);
    // Read once for two steps: the PermData locks, which also need the main till, and the Config
    // locks, which do not.
    const bool lckPerm = switched(k::LckPerm);
    const bool indexFiles = switched(k::IndexFiles);

    if (lckPerm && mainTill)
        paths::deleteMatchingFiles("C:\\QemPos\\PermData\\", ".LCK", 99);
    if (switched(k::NetFiles))
        paths::deleteMatchingFiles("C:\\", ".NET", 500);
    if (switched(k::LckTemp))
        paths::deleteMatchingFiles("C:\\QemPos\\TempData\\", ".LCK", 99);
    if (switched(k::LckDisp))
        paths::deleteMatchingFiles("C:\\QemPos\\DispData\\", ".LCK", 50);
    if (lckPerm)
        paths::deleteMatchingFiles("C:\\QemPos\\Config\\", ".LCK", 59);
    if (!indexFiles)
        return;
    if (mainTill) {
        // The files of both folders go before the first rebuild, so no rebuild meets an old index
        // file and none of the deletions can hit a new one.
        deleteFiles("C:\\QemPos\\PermData\\", PermDataIndexFiles);
        deleteFiles("C:\\QemPos\\Configdata\\", ConfigDataIndexFiles);
        rebuild(PermDataRebuilds, prompter);
        rebuild(ConfigDataRebuilds, prompter);
    }
    deleteFiles("C:\\QemPos\\TempData\\", TempDataIndexFiles);
    rebuild(TempDataRebuilds, prompter);
}

}  // namespace qem::till::app
