#pragma once
// The shift report file's bytes: the station's 8-bit character set (Windows-1252), lines ended
// by CR LF. Table texts are UTF-8; a character the set lacks, or a stray byte, becomes '?'.

#include <string>
#include <string_view>
#include <vector>

namespace qem::shift {

std::string toStationCharacters(std::string_view utf8);

// The lines as the report file holds them.
std::string stationTextLines(const std::vector<std::string>& lines);

}  // namespace qem::shift
