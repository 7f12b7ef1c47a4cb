#include "platform/db/tests/backend.h"

#include "platform/db/datafolders.h"
#include "platform/db/detail/sqlite/sqlitestorage.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qem::db::testing {
namespace {

Database makeFolder(const qem::testing::station::TempStation& station, std::string_view name) {
    // The suite's server pass serves the station from the server; these folders keep files.
    std::filesystem::remove(station.path("C:\\Windows\\QemServer.Ini"));
    return DataFolders::create(Location(station.root() / "QemPos" / std::string(name)));
}

// Keeps the first third of the database file and fills the rest with garbage.
void cutFile(const Database& folder) {
    std::string bytes;
    {
        std::ifstream in(detail::sqlite::storageFile(folder.folder()), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream out(detail::sqlite::storageFile(folder.folder()), std::ios::binary | std::ios::trunc);
    out << bytes.substr(0, bytes.size() / 3) << std::string(4096, '\x7f');
}

}  // namespace

Backend sqliteBackend() { return {"SQLite", makeFolder, cutFile}; }

}  // namespace qem::db::testing
