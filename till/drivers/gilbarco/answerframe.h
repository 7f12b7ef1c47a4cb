#pragma once
// The frame shared by the sale and totals answers: the host drops the first byte it reads (the
// echo of its command), then reads the answer's bytes 1 to n, whose last low nibble is the check
// nibble over the ones before it; the pump closes the answer with 0xF0, which the host drops.

#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/result.h"

#include <cstddef>

namespace qem::till::drivers::gilbarco {

// Bytes 1 to `length` of the answer in `received` (everything read after the command), once its
// length and check nibble are right.
Result<ByteView> checkedAnswer(ByteView received, std::size_t length);

// Appends the check byte over `data` and the closing 0xF0: the pump's answer as it travels.
Bytes sealAnswer(Bytes data);

}  // namespace qem::till::drivers::gilbarco
