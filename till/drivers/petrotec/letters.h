#pragma once
// The letters that open the frames of the line: the till's commands and the box's messages.

namespace qem::till::drivers::petrotec {

// How many digits a pump's sales carry; its call says which ("A" five, "a" six).
enum class PumpDigits { Five, Six };

namespace letter {

// The till's commands.
inline constexpr char StartUp = 'R';  // to the box itself
inline constexpr char AuthoriseFive = 'T';
inline constexpr char AuthoriseSix = 't';
inline constexpr char Stop = 'P';
inline constexpr char RequestSale = 'R';
inline constexpr char ClearToIdle = 'S';

// The box's messages.
inline constexpr char PowerOn = 'O';
inline constexpr char PumpStatus = '$';
inline constexpr char PumpError = 'B';
inline constexpr char CallFive = 'A';
inline constexpr char CallSix = 'a';
inline constexpr char DeliveryStart = 'C';
inline constexpr char HoseBack = 'D';
inline constexpr char FiveDigitSale = 'E';
inline constexpr char FiveDigitLostSale = 'L';
inline constexpr char SixDigitSale = 'e';
inline constexpr char SixDigitSaleT = 'f';
inline constexpr char SixDigitLostSale = 'l';
inline constexpr char StandAloneSale = 'N';
inline constexpr char ShiftTotaliser = 'W';

}  // namespace letter
}  // namespace qem::till::drivers::petrotec
