#pragma once
// What TComm asks of the line, free of any operating-system header.

#include "common/comm/commtypes.h"

#include <cstdint>

namespace qem::comm {

struct LineSettings {
    std::uint32_t rate = 9600;
    tDataBit dataBits = 8;
    tParitet parity = tParitet::Zero;
    tStopBits stopBits = tStopBits::s10;
    tFlowControl flowControl = tFlowControl::Hardware;
    char xon = 17;
    char xoff = 19;
};

}  // namespace qem::comm
