#pragma once
// The station's 8-bit character set: every text file the suite prints or files is written in it
// (the regional settings' code page, Windows-1252 unless the station sets another), as the
// station's printers and the other programs read those files.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::text {

class CharsetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The UTF-8 text in the code page's bytes, one byte per character; a character the code page
// lacks (or a byte that is no UTF-8) becomes '?'. Throws CharsetError for a code page the system
// cannot convert to.
std::string toStationCharset(std::string_view utf8, int codePage);
// The code page's bytes as UTF-8; a byte the code page leaves undefined becomes '?'. Throws
// CharsetError as above.
std::string fromStationCharset(std::string_view bytes, int codePage);

}  // namespace qem::text
