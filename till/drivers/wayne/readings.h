#pragma once
// The values read from a pump beside its status: totalisers and the iGem sale values, all in
// packed decimal; and the litres of a finished sale as the till books them.

#include "platform/text/currency.h"
#include "till/drivers/wayne/frame.h"
#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/result.h"

#include <cstdint>

namespace qem::till::drivers::wayne {

// A totaliser comes in two replies, the high half first; each holds four digits in d4 then d3.
// The eight digits count hundredths of a litre or of the currency.
inline constexpr std::uint32_t LargestTotaliserDigits = 99999999;

Result<std::uint32_t> totaliserHalfDigits(const FrameValues& reply);
// Both halves are needed: a half that did not come, or is not decimal, refuses the reading.
Result<std::uint32_t> totaliserDigits(const Result<FrameValues>& high, const Result<FrameValues>& low);
double totaliserLitres(std::uint32_t digits);
text::Currency totaliserMoney(std::uint32_t digits);
// A pump's reply to one half of its totaliser `digits`; digits beyond eight roll over.
FrameValues totaliserHalfValues(std::uint32_t digits, Half half);

// An iGem sale value: six digits in d4, d3 and d2, the most significant first.
inline constexpr std::uint32_t LargestIGemSaleDigits = 999999;

Result<std::uint32_t> igemSaleDigits(const FrameValues& reply);
FrameValues igemSaleValues(std::uint32_t digits);
// Scaled by the pump's comma code: '1' thousandths, '2' hundredths, any other whole litres.
double igemSaleLitres(std::uint32_t digits, char commaLit);
// Scaled by the pump's region letter: A, B, E, F, H, I hundredths; C tens; J tenths; any other
// whole units.
text::Currency igemSaleMoney(std::uint32_t digits, char region);

// The litres of a finished Direct or M70 sale: the volume with four decimals, cut to three
// decimals for the comma code '1' or to two for '2'. Any other code has no litre layout.
Result<double> saleLitres(double litres, char commaLit);

}  // namespace qem::till::drivers::wayne
