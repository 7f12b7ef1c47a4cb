#pragma once
// The numbers of the till's sound events, as the main screen and every pump driver raise them.

namespace qem::till::devices {

inline constexpr int DoSale = 1;
inline constexpr int DoCall = 2;
inline constexpr int DoError = 3;
inline constexpr int EndProgram = 4;
inline constexpr int DoDebtor = 5;
inline constexpr int DoGoodScan = 6;
inline constexpr int DoBadScan = 7;

}  // namespace qem::till::devices
