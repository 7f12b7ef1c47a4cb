/*
 * Gives a test a station of its own in a fresh temporary folder that stands for drive C, in this
 * process through the drive mapping and in child processes through the environment. The
 * constructor sets up the drive and, in a server pass, a database; the destructor puts the
 * environment back and removes what was made. The file helpers resolve station paths through the
 * same process-wide mapping.
 */
#include "testing/station/tempstation.h"

#include "platform/paths/paths.h"
#include "testing/postgres/testserver.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace qem::testing::station {
namespace {

constexpr const char* driveCVariable = "QEM_DRIVE_C";
constexpr const char* serverPassVariable = "QEM_TEST_STATIONS_ON_SERVER";

// mkdtemp() replaces the X's in the string itself, so pattern must be writable and holds the real
// folder name afterwards.
std::filesystem::path makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qem-station-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    return pattern;
}

std::optional<std::string> environmentValue(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A variable set to an empty text counts as off.
bool serverPass()
{
    const char* value = std::getenv(serverPassVariable);
    return value && *value;
}

}  // namespace

TempStation::TempStation()
    : base_(makeTemporaryFolder()), root_(base_ / "C"), previousDriveC_(environmentValue(driveCVariable))
{
    std::filesystem::create_directories(root_ / "Windows");
    paths::resetDrives();
    paths::setDrive('C', root_);
    // Programs a test starts as child processes find the same station.
    ::setenv(driveCVariable, root_.c_str(), 1);
    if (serverPass()) {
        database_ = postgres::uniqueName("qem_station_");
        postgres::cloneDatabase("template0", database_);
        postgres::writeServerSettings(root_, postgres::stationSettings(database_));
    }
}

// A variable that was unset before is removed again, not left empty. remove_all() takes an error
// code and the drop is caught, because an exception must not leave a destructor.
TempStation::~TempStation()
{
    paths::resetDrives();
    if (previousDriveC_)
        ::setenv(driveCVariable, previousDriveC_->c_str(), 1);
    else
        ::unsetenv(driveCVariable);
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
    if (tablesOnServer()) {
        try {
            postgres::dropDatabase(database_);
        } catch (const std::exception&) {
            // The private server goes with the run, and whatever is left on it.
        }
    }
}

std::filesystem::path TempStation::path(std::string_view stationPath) const
{
    return paths::resolve(stationPath);
}

std::filesystem::path TempStation::writeFile(std::string_view stationPath, std::string_view text) const
{
    const std::filesystem::path file = path(stationPath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed here because the stream's destructor would hide a failed write.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

// A missing file reads as empty text, not as an error.
std::string TempStation::readFile(std::string_view stationPath) const
{
    std::ifstream in(path(stationPath), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps what follows the second double space of a line: "a  b  c d" gives "c d". A line with fewer
// double spaces is kept whole.
std::vector<std::string> TempStation::logMessages(std::string_view stationPath) const
{
    std::istringstream text(readFile(stationPath));
    std::vector<std::string> messages;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto afterTime = line.find("  ", line.find("  ") + 2);
        messages.push_back(afterTime == std::string::npos ? line : line.substr(afterTime + 2));
    }
    return messages;
}

// The folder sits beside C under base_, so the destructor removes it too; 'd' and 'D' name the
// same folder.
std::filesystem::path TempStation::mapDrive(char letter) const
{
    const std::filesystem::path folder =
        base_ / std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    std::filesystem::create_directories(folder);
    paths::setDrive(letter, folder);
    return folder;
}

// The target is emptied first because a recursive copy without an overwrite option fails on files
// that already exist. The StationCopy is created before that, and finished with the source's
// database once the files are in place.
void copyStation(const TempStation& from, const TempStation& to)
{
    const postgres::StationCopy copy(to.root());
    std::filesystem::remove_all(to.root());
    std::filesystem::copy(from.root(), to.root(), std::filesystem::copy_options::recursive);
    copy.finish(from.database());
}

}  // namespace qem::testing::station
