/*
 * Converts pump and hose numbers to their line characters and back. The encoders throw outside
 * their range, while the decoders only subtract, so a decoded pump number needs isPump before it
 * is used.
 */
#include "till/drivers/petrotec/address.h"

#include <stdexcept>
#include <string>

namespace qem::till::drivers::petrotec {
namespace {

constexpr int PumpLetterBase = 64;
constexpr int HoseDigitBase = '0';

}  // namespace

bool isPump(int pump) { return pump >= FirstPump && pump <= LastPump; }

char pumpLetter(int pump)
{
    if (!isPump(pump)) throw std::out_of_range("PetroTec pump number out of range: " + std::to_string(pump));
    return static_cast<char>(PumpLetterBase + pump);
}

// Without the cast, a byte such as 0xC1 would give -127 instead of 129 where char is signed.
int pumpOfLetter(char address) { return static_cast<unsigned char>(address) - PumpLetterBase; }

char hoseDigit(int hose)
{
    if (hose < 0 || hose > 9) throw std::out_of_range("PetroTec hose number out of range: " + std::to_string(hose));
    return static_cast<char>(HoseDigitBase + hose);
}

int hoseOfDigit(char digit) { return static_cast<unsigned char>(digit) - HoseDigitBase; }

}  // namespace qem::till::drivers::petrotec
