/*
 * Converts the four data values of a status reply into a volume and a pump state, and builds such
 * values from a count and a code. The volume goes from raw count to litres through the family's
 * counts per litre. The status code has separate readers for Direct and iGem and for M70, so the
 * caller must know the family before it picks one.
 */
#include "till/drivers/wayne/status.h"

#include <algorithm>

namespace qem::till::drivers::wayne {
namespace {

constexpr double DirectCountsPerLitre = 283.0;  // Direct and M70
constexpr double IGemCountsPerLitre = 400.0;

constexpr std::uint8_t DirectCodeMask = 0x0F;
constexpr std::uint8_t FirstCallCode = 0;
constexpr std::uint8_t RestCode = 7;
constexpr std::uint8_t FirstAuthorisedCode = 8;
constexpr std::uint8_t SaleCode = 15;
constexpr int LineHoses = 3;

template <std::size_t N>
bool oneOf(const std::array<std::uint8_t, N>& codes, std::uint8_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

std::uint32_t volumeCount(const FrameValues& reply)
{
    // Only the low nibble of d3 belongs to the count: d3 0xF5 with d1 and d2 at 0 gives 5 << 16,
    // or 327680.
    return static_cast<std::uint32_t>(reply.d3 & 0x0F) << 16 | static_cast<std::uint32_t>(reply.d2) << 8 | reply.d1;
}

double countsPerLitre(Family family)
{
    return family == Family::IGem ? IGemCountsPerLitre : DirectCountsPerLitre;
}

double volumeLitres(std::uint32_t count, Family family)
{
    return count / countsPerLitre(family);
}

Result<DirectStatus> readDirectStatus(std::uint8_t d4)
{
    // The upper nibble is dropped before the comparison, so 0x19 reads as 9, which is Authorised
    // with hose 2.
    const std::uint8_t code = d4 & DirectCodeMask;
    if (code < FirstCallCode + LineHoses) return DirectStatus{DirectState::Call, code - FirstCallCode + 1};
    if (code == RestCode) return DirectStatus{DirectState::Rest};
    if (code >= FirstAuthorisedCode && code < FirstAuthorisedCode + LineHoses)
        return DirectStatus{DirectState::Authorised, code - FirstAuthorisedCode + 1};
    if (code == SaleCode) return DirectStatus{DirectState::Sale};
    return Reject::UnknownStatus;
}

std::uint8_t directStatusCode(const DirectStatus& status)
{
    // The reverse of readDirectStatus, with the upper nibble 0. Call and Authorised need a hose
    // from 1 to 3, which is not checked here: Authorised with hose 3 gives 10.
    switch (status.state) {
    case DirectState::Call: return static_cast<std::uint8_t>(FirstCallCode + status.hose - 1);
    case DirectState::Rest: return RestCode;
    case DirectState::Authorised: return static_cast<std::uint8_t>(FirstAuthorisedCode + status.hose - 1);
    case DirectState::Sale: return SaleCode;
    }
    return SaleCode;
}

Result<M70Status> readM70Status(std::uint8_t d4)
{
    // Nothing is masked here: 0x34 is a delivery under way and not a plain 0x04, and 0x14 is
    // refused.
    if (d4 == m70code::Call) return M70Status{M70State::Call};
    if (d4 == m70code::Idle) return M70Status{M70State::Idle};
    if (d4 == m70code::Disp) return M70Status{M70State::Disp};
    if (oneOf(m70code::Price, d4)) return M70Status{M70State::Price};
    if (d4 == m70code::Alone) return M70Status{M70State::Alone};
    if (oneOf(m70code::DeliveryStarted, d4)) return M70Status{M70State::Disp, true};
    return Reject::UnknownStatus;
}

std::string_view m70StatusWord(M70State state)
{
    switch (state) {
    case M70State::Call: return "Call";
    case M70State::Idle: return "Idle";
    case M70State::Disp: return "Disp";
    case M70State::Price: return "Price";
    case M70State::Alone: return "Alone";
    }
    return {};
}

FrameValues statusValues(std::uint32_t volumeCount, std::uint8_t code)
{
    // The mask on the third value drops bits above the twentieth, so a count of 0x100000 goes out
    // as 0.
    return {static_cast<std::uint8_t>(volumeCount & 0xFF), static_cast<std::uint8_t>(volumeCount >> 8 & 0xFF),
            static_cast<std::uint8_t>(volumeCount >> 16 & 0x0F), code};
}

}  // namespace qem::till::drivers::wayne
