#pragma once
// The display-data reply (A1 at the pump's address): the last delivery as the pump shows it. The
// unit price, the money and the volume, each low-order byte first, then one further byte: 9 data
// bytes (18 line bytes) for the 4-digit models, 11 (22) for the 6-digit ones.

#include "common/linecodec/linebytes.h"
#include "till/drivers/common/sale.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/result.h"
#include "till/drivers/tokheim/scaling.h"

#include <cstdint>

namespace qem::till::drivers::tokheim {

using linecodec::ByteView;
using linecodec::Bytes;

struct DisplayDigits {
    std::uint64_t price = 0;
    std::uint64_t money = 0;
    std::uint64_t volume = 0;
    std::uint8_t further = 0;  // meaning unknown; the drivers name it in a failure line only

    friend bool operator==(const DisplayDigits&, const DisplayDigits&) = default;
};

Result<DisplayDigits> readDisplayData(ByteView waiting, const DispenserLayout& layout);

// Throws std::out_of_range when a number does not fit its field.
Bytes displayDataReply(const DispenserLayout& layout, const DisplayDigits& digits);

// The delivery the digits stand for, by the pump's region and comma codes.
common::Sale displayedSale(const PumpScaling& scaling, const DisplayDigits& digits);

}  // namespace qem::till::drivers::tokheim
