/*
 * Works out a head's address byte and the decimal text of a tag number.
 */
#include "domain/tagframes/imdframes.h"

#include <numeric>

namespace qem::domain::tagframes::imd {

namespace {

constexpr long imdNumberScale = 1024;

}  // namespace

std::uint8_t addressByte(int tag)
{
    return static_cast<std::uint8_t>(tag - AddressBase);
}

Result<std::string> decodeNumber(ByteView data)
{
    if (data.empty())
        return Reject::ShortReply;
    // 0L makes the sum a long: 0x10 + 0x20 is 48, times 1024 is 49152.
    return std::to_string(imdNumberScale * std::accumulate(data.begin(), data.end(), 0L));
}

}  // namespace qem::domain::tagframes::imd
