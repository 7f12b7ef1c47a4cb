#pragma once
// The Gilbarco tag pole at 4800 baud: the host sends one address byte, the head in the top three
// bits and the reader in the low five; the pole answers with the six bytes of the tag presented
// at that head and a check byte, the low byte of their sum. It answers nothing, or six zero
// bytes, when no tag is presented.

#include "domain/tagframes/tagframe.h"

#include <cstdint>

namespace qem::domain::tagframes::pole {

inline constexpr int LastHead = 7;
inline constexpr int LastReader = 31;
inline constexpr std::size_t ReplyBytes = SixTagBytes + 1;

// 0x23 for head 1, reader 3.
Result<std::uint8_t> addressByte(int head, int reader);
struct PoleAddress {
    int head = 0;
    int reader = 0;
};
PoleAddress readAddressByte(std::uint8_t byte);

std::uint8_t checkByte(ByteView tagBytes);

// Whether a reply that comes without its check byte is taken. A check byte that comes is
// verified either way.
enum class CheckRule { Required, WhenSent };

// `reply`: the six tag bytes and the check byte when one came. Accepted: the tag number, empty
// for six zero bytes.
Result<std::string> decodeReply(ByteView reply, CheckRule rule);
// The six tag bytes and their check, as the pole sends them.
Bytes reply(ByteView tagBytes);

}  // namespace qem::domain::tagframes::pole
