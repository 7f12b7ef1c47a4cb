#pragma once
// The one-byte answers: a pump's status after a status command, and its readiness after a data
// request. The loop carries every byte the host sends back to it, so the host reads that echo
// first: after a status command it drops one byte and reads the next; after a data request it
// reads up to two and takes the last.

#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/result.h"

#include <cstdint>
#include <string_view>

namespace qem::till::drivers::gilbarco {

// Status codes (the answer's high nibble).
enum class Status : std::uint8_t {
    Idle = 0x6,
    Call = 0x7,   // nozzle lifted, waiting to be authorised
    PPay = 0x8,   // authorised, not delivering yet
    Disp = 0x9,   // delivering
    Money = 0xB,  // the delivery has ended; its sale can be read
    Stop = 0xC,
};

// "Idle", "Call", "PPay", "Disp", "Money", "Stop": the words the till shows and stores.
std::string_view statusWord(Status status);

// `received`: every byte read after the status command, the dropped one first.
Result<Status> decodeStatusAnswer(ByteView received, int pump);
std::uint8_t statusAnswer(Status status, int pump);

// `received`: the (up to two) bytes read after the data request; accepted gives the answer byte.
Result<std::uint8_t> decodeDataRequestAnswer(ByteView received, int pump);
std::uint8_t dataReadyAnswer(int pump);

}  // namespace qem::till::drivers::gilbarco
