#pragma once
// Addresses on the multiplexer line: pump n is the character with code 64 + n ("A" is pump 1, "`"
// pump 32), the box itself is "0"; a hose is the digit character of its number.

namespace qem::till::drivers::petrotec {

inline constexpr int FirstPump = 1;
inline constexpr int LastPump = 32;
inline constexpr char BoxAddress = '0';

bool isPump(int pump);

// Throws std::out_of_range for a pump outside 1 to 32.
char pumpLetter(int pump);

// The code of the address byte minus 64: 1 to 32 for a pump, anything else for other bytes.
int pumpOfLetter(char address);

// Throws std::out_of_range for a hose outside 0 to 9: the field holds one digit.
char hoseDigit(int hose);

// The code of the hose byte minus 48, whatever the byte.
int hoseOfDigit(char digit);

}  // namespace qem::till::drivers::petrotec
