/*
 * Builds the places of a closed shift from one root and the shift number: shift 41 has the report
 * 41.Sft and the folder 41 beside it. The paths pass through paths::resolve, and shiftLocation
 * wraps the folder for the table engine.
 */
#include "domain/shiftarchive/shiftpaths.h"

#include "platform/db/datafolders.h"
#include "platform/paths/paths.h"

#include <exception>
#include <string>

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

db::Location shiftLocation(int shift) { return db::Location(shiftFolderPath(shift)); }

bool shiftArchiveExists(int shift)
{
    // An engine error counts as not archived, so false does not prove that the folder is missing.
    try {
        return db::DataFolders::tableExists(shiftLocation(shift), SaleMastTable);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qem::domain::shiftarchive
