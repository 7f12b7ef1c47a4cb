#pragma once
// The totals reply (A9): the pump's money and volume totalisers. Single-hose models send 16 data
// bytes (32 line bytes): the money total and the volume total, eight digits each, high-order byte
// first, then eight bytes that carry nothing. Multi-hose models send 40 (80): for hoses 1 to 4
// the volume total and the money total, ten digits each, low-order byte first.
//
// A single-hose volume total counts tenths of a litre: its eight digits are read padded on the
// right with two zeros, so that every volume total here counts thousandths of a litre.

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/result.h"

#include <array>
#include <cstdint>

namespace qem::till::drivers::tokheim {

using linecodec::ByteView;
using linecodec::Bytes;

struct HoseTotals {
    std::uint64_t volume = 0;  // ten digits
    std::uint64_t money = 0;   // ten digits (eight on a single-hose model)

    friend bool operator==(const HoseTotals&, const HoseTotals&) = default;
};

// Hoses 1 to 4; a single-hose model fills hose 1 only.
using Totals = std::array<HoseTotals, MaxHoses>;

Result<Totals> readTotals(ByteView waiting, const DispenserLayout& layout);

// A single-hose model sends hose 1 only, its volume without the last two digits. Throws
// std::out_of_range when a total does not fit its field.
Bytes totalsReply(const DispenserLayout& layout, const Totals& totals);

}  // namespace qem::till::drivers::tokheim
