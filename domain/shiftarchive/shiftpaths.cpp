#include "domain/shiftarchive/shiftpaths.h"

#include "platform/db/database.h"
#include "platform/paths/paths.h"

#include <exception>
#include <string>
#include <system_error>

namespace qem::domain::shiftarchive {

namespace {
constexpr std::string_view ShiftsFolder = "C:\\QemPos\\Shifts";
// A close has filed the shift once its sale lines are in the folder.
constexpr std::string_view SaleMastTable = "SaleMast";
}  // namespace

std::filesystem::path shiftsFolder() { return paths::resolve(ShiftsFolder); }

std::filesystem::path shiftReportPath(int shift)
{
    return paths::resolve(std::string(ShiftsFolder) + "\\" + std::to_string(shift) + ".Sft");
}

std::filesystem::path shiftFolderPath(int shift)
{
    return paths::resolve(std::string(ShiftsFolder) + "\\" + std::to_string(shift));
}

bool shiftArchiveExists(int shift)
{
    const auto folder = shiftFolderPath(shift);
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / db::kDatabaseFileName, error))
        return false;
    try {
        return db::Database::fromPath(folder).tableExists(SaleMastTable);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qem::domain::shiftarchive
