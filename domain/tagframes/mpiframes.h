#pragma once
// The MPI reader at 4800 baud: the host sends "U" (0x55), the address byte (the head's offset in
// the high nibble, the reader in the low one) and its complement; the reader echoes the three
// bytes, then sends the six bytes of the tag presented at that head and a seventh that the host
// does not examine. Six zero bytes mean no tag.

#include "domain/tagframes/tagframe.h"

#include <cstdint>
#include <optional>

namespace qem::domain::tagframes::mpi {

inline constexpr std::uint8_t Start = 0x55;
inline constexpr std::size_t RequestBytes = 3;
inline constexpr std::size_t ReplyBytes = SixTagBytes + 1;
inline constexpr int LastReader = 15;

// Head 1 gives 0x00, 2 0x10, 3 0x20, 4 0x30, any other 0x00.
std::uint8_t headOffset(int head);
// 0x25 for reader 5 on head 3.
Result<std::uint8_t> addressByte(int reader, int head);
// 55 25 DA for the address 0x25.
Bytes request(std::uint8_t address);
// The address of a sound request, as the reader takes it.
std::optional<std::uint8_t> readRequest(ByteView request);

// `reply`: what came after the echo, the first seven bytes. Accepted: the tag number, empty for
// six zero bytes.
Result<std::string> decodeReply(ByteView reply);
Bytes reply(ByteView tagBytes);

}  // namespace qem::domain::tagframes::mpi
