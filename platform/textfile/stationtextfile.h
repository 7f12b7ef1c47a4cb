#pragma once
// The one writer of the text files the station prints or files (receipts, slips, shift and
// line-printer reports): lines held as UTF-8 go to the file in the station's 8-bit character set
// (RegionalSettings::codePage), each ended by CR LF, and the file is replaced in one step, so it
// is either whole or as it was.

#include "platform/text/regionalsettings.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem {

class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TextFileError when the file cannot be written or the code page is unknown.
void writeStationTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const RegionalSettings& regional = RegionalSettings::current());

}  // namespace qem
