#pragma once
// What the codec's case tables share: bytes with one of them changed, and the check that the codec
// refused them for the reason the case names.

#include "till/drivers/agw/digits.h"
#include "till/drivers/agw/result.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::till::drivers::agw {

// `bytes` with the byte at `index` (counted from 0) replaced by `value`.
inline Bytes changedAt(Bytes bytes, std::size_t index, std::uint8_t value)
{
    bytes.at(index) = value;
    return bytes;
}

template <class T>
void expectRefused(const Result<T>& result, Reject reason, const std::string& what)
{
    ASSERT_FALSE(result) << what;
    EXPECT_EQ(result.reason(), reason) << what << ": " << describe(result.reason());
}

}  // namespace qem::till::drivers::agw
