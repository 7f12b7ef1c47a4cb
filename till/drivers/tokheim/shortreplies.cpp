/*
 * Turns one-byte and three-byte replies into values and builds the same line bytes from values, so
 * a reader and its builder mirror each other. The readers go through frontData, which yields
 * either the data bytes or a reason, and that reason is passed on unchanged. Nothing is kept
 * between calls.
 */
#include "till/drivers/tokheim/shortreplies.h"

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/framedata.h"

#include <array>
#include <stdexcept>

namespace qem::till::drivers::tokheim {
namespace {

constexpr unsigned NoTagAllOnes = 255;
constexpr unsigned LargestTag = 0xFFFF;

Result<std::uint8_t> readByteReply(ByteView waiting)
{
    const Result<Bytes> data = frontData(waiting, ByteReplyBytes);
    if (!data) return data.reason();
    return data->front();
}

Bytes byteReply(std::uint8_t byte)
{
    const std::array<std::uint8_t, 1> data = {byte};
    return linecodec::withComplements(data);
}

}  // namespace

Result<std::uint8_t> readStatusReply(ByteView waiting) { return readByteReply(waiting); }

Bytes statusReply(std::uint8_t status) { return byteReply(status); }

Result<int> readDispenserType(ByteView waiting)
{
    const Result<std::uint8_t> type = readByteReply(waiting);
    if (!type) return type.reason();
    // The swap comes after the reply has been accepted, so a damaged 172 stays a refusal. Other
    // bytes, models without a layout included, pass as they are.
    return *type == Type172 ? Type172DrivenAs : int{*type};
}

Bytes dispenserTypeReply(std::uint8_t type) { return byteReply(type); }

Result<int> readHoseNumber(ByteView waiting)
{
    const Result<std::uint8_t> hose = readByteReply(waiting);
    if (!hose) return hose.reason();
    return int{*hose};
}

Bytes hoseNumberReply(std::uint8_t hose) { return byteReply(hose); }

Result<std::string> readTagNumber(ByteView waiting)
{
    const Result<Bytes> data = frontData(waiting, TagReplyBytes);
    if (!data) return data.reason();
    // Data bytes 39 FE 00 give (255 - 254) x 256 + 57 = 313.
    const unsigned number = (0xFFu - (*data)[1]) * 256u + (*data)[0];
    if (number == NoTag || number == NoTagAllOnes) return std::string();
    return std::to_string(number);
}

Bytes tagReply(unsigned tagNumber, std::uint8_t unused)
{
    // Checked before the casts below, which would send 65536 as 00 FF, the bytes of tag 0.
    if (tagNumber > LargestTag) throw std::out_of_range("a Tokheim tag number has two bytes");
    const std::array<std::uint8_t, 3> data = {static_cast<std::uint8_t>(tagNumber & 0xFF),
                                              static_cast<std::uint8_t>(0xFF - (tagNumber >> 8)), unused};
    return linecodec::withComplements(data);
}

}  // namespace qem::till::drivers::tokheim
