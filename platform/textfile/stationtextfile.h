#pragma once
// The one writer of the text files the station prints or files (receipts, slips, shift and
// line-printer reports): lines held as UTF-8 go to the file in the station's 8-bit character set
// (RegionalSettings::codePage), each ended by CR LF, and the file is replaced in one step, so it
// is either whole or as it was.

#include "platform/text/regionalsettings.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::textfile {

class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TextFileError when the file cannot be written or the code page is unknown.
void writeStationTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const text::RegionalSettings& regional = text::RegionalSettings::current());

// The same after the file's first `keep` bytes (the whole file when it is shorter, nothing when it
// is missing): a file that later runs add to, written again the same way when a run is repeated.
void writeStationTextFileAfter(const std::filesystem::path& file, std::uintmax_t keep,
                               const std::vector<std::string>& lines,
                               const text::RegionalSettings& regional = text::RegionalSettings::current());

}  // namespace qem::textfile
