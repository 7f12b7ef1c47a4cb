#pragma once
// Hexadecimal digit groups from pump and tag frames read as integers. A valid text is one to
// eight hexadecimal digits in either case (up to FFFFFFFF, which reads as -1 in 32 bits).

#include <string_view>

namespace qem::text {

// 0 when the text is empty or not hexadecimal.
int HexToInt(std::string_view text);

namespace ProtHelp {

// Throw ConvertError when the text is empty or not hexadecimal.
int HexToInt(std::string_view text);
int StrHexToInt(std::string_view text);

}  // namespace ProtHelp

}  // namespace qem::text
