#pragma once
// Where a data folder's tables live. A location stands for a folder of the station, whose other
// files (logs, reports) stay files there; the engine keeps the folder's tables in storage of its
// own for it, which no code outside the engine names.

#include <filesystem>
#include <string>

namespace qem::db {

class Location {
public:
    // The folder, made absolute and without a trailing separator, so that two spellings of one
    // folder give one location. The folder need not exist yet.
    explicit Location(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    // How messages name the location.
    std::string describe() const { return folder_.string(); }

    friend bool operator==(const Location&, const Location&) = default;

private:
    std::filesystem::path folder_;
};

}  // namespace qem::db
