/*
 * Builds and reads the three-byte request, which carries an address and its complement as a check,
 * and takes the tag from the reply. The address joins the reader in the low four bits with the
 * head above them.
 */
#include "domain/tagframes/mpiframes.h"

namespace qem::domain::tagframes::mpi {

namespace {

constexpr std::uint8_t mpiHeadStep = 0x10;
constexpr int mpiLastHead = 4;
constexpr std::uint8_t mpiUnexaminedByte = 0x00;

}  // namespace

// Heads 1 to 4 give 0x00, 0x10, 0x20 and 0x30; other numbers fall back to 0, as for head 1.
std::uint8_t headOffset(int head)
{
    return head >= 1 && head <= mpiLastHead ? static_cast<std::uint8_t>((head - 1) * mpiHeadStep) : 0;
}

Result<std::uint8_t> addressByte(int reader, int head)
{
    // A reader above 15 would spill into the head's nibble and address another head.
    if (reader < 0 || reader > LastReader)
        return Reject::AddressOutOfRange;
    // Reader 5 at head 3 gives 0x05 | 0x20 = 0x25.
    return static_cast<std::uint8_t>(reader | headOffset(head));
}

Bytes request(std::uint8_t address)
{
    return {Start, address, linecodec::complement(address)};
}

std::optional<std::uint8_t> readRequest(ByteView request)
{
    // The size is tested first, so the indexes that follow stay inside the request.
    if (request.size() != RequestBytes || request[0] != Start || request[2] != linecodec::complement(request[1]))
        return std::nullopt;
    return request[1];
}

Result<std::string> decodeReply(ByteView reply)
{
    if (reply.size() < ReplyBytes)
        return Reject::ShortReply;
    // Bytes after the first SixTagBytes have no influence on the tag.
    return sixByteTag(reply.first(SixTagBytes));
}

Bytes reply(ByteView tagBytes)
{
    Bytes bytes(tagBytes.begin(), tagBytes.end());
    bytes.push_back(mpiUnexaminedByte);
    return bytes;
}

}  // namespace qem::domain::tagframes::mpi
