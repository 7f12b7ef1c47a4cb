/*
 * Deletes leftover lock files below a given root, opens the error log there and finds a unit's
 * stock table suffix. The settings-driven delete runs the two plain deletes, which ask no setting
 * when called by themselves. Settings are read at the time of the call, not kept between calls.
 */
#include "backoffice/core/upkeep.h"

#include "backoffice/core/folders.h"
#include "common/settings/mivobackini.h"
#include "platform/paths/filesweep.h"

#include <array>
#include <utility>

namespace qem::backoffice::core {

void DeleteDataLockFiles(std::string_view root)
{
    paths::deleteMatchingFiles(dataFolder(root), ".LCK", 100);
    paths::deleteMatchingFiles(dataFolder(root), ".VAL", 100);
}

void DeleteTempLockFiles(std::string_view root)
{
    paths::deleteMatchingFiles(tempFolder(root), ".LCK", 10);
}

void DeleteLockFilesWhenSet(std::string_view root)
{
    if (!settings::MivoBackIniFile().read(settings::mivoback::Main::Delete))
        return;
    DeleteTempLockFiles(root);
    DeleteDataLockFiles(root);
}

log::ErrorLog backOfficeErrorLog(const clock::Clock& clock, std::string_view root)
{
    return log::ErrorLog(clock, errorLogPath(root));
}

std::string UnitWarehouseNumber(std::string_view unitTag)
{
    namespace k = settings::mivoback::Main;
    // Built once; it holds the addresses of the key constants, not copies.
    static const std::array<std::pair<std::string_view, const settings::MivoBackKey<std::string>*>, 7> keys{{
        {"FC", &k::WareHouseNumber},
        {"FC2", &k::WareHouseNumberFC2},
        {"Pos1", &k::POS1WareHouseNumber},
        {"Pos2", &k::POS2WareHouseNumber},
        {"Pos3", &k::POS3WareHouseNumber},
        {"Pos4", &k::POS4WareHouseNumber},
        {"Pos5", &k::POS5WareHouseNumber},
    }};
    for (const auto& [tag, key] : keys) {
        if (tag != unitTag)
            continue;
        const std::string suffix = settings::MivoBackIniFile().read(*key, "");
        // "0" stands for the plain Stock.db just as an empty entry does: "0" gives "", while "3"
        // stays "3" for Stock3.db.
        return suffix == "0" ? std::string() : suffix;
    }
    return {};
}

}  // namespace qem::backoffice::core
