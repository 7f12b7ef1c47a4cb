#pragma once
// The multiplexer line and the driver's pace. The box reports on its own and waits for each
// frame's answer; the waits give it time to take an answer before the next command arrives.

#include "common/comm/commtypes.h"

#include <chrono>

namespace qem::till::drivers::petrotec {

namespace wait {
using std::chrono::milliseconds;

inline constexpr milliseconds ReceiveTick{5};           // the receive timer
inline constexpr milliseconds AfterNotRecognised{20};   // after "?"
inline constexpr milliseconds AfterGivingUp{30};        // after the "!" and the clear for a frame refused too often
inline constexpr milliseconds BeforeCallCommand{50};    // between a call's "!" and the authorise or stop
inline constexpr milliseconds BeforeSaleRequest{50};    // between a hose back's "!" and the sale request
inline constexpr milliseconds BeforeSaleClear{50};      // between a posted sale's "!" and the clear
inline constexpr milliseconds BeforeStrayLostSaleClear{100};  // an "l" sale of a pump with no sale pending
inline constexpr milliseconds AfterStatusRead{20};      // after reading the pump file for a "$" status
inline constexpr milliseconds AfterPoll{80};            // the host's pause after a PetroTec poll
}  // namespace wait

// The seventeenth unrecognised frame in a row (more than 16) is acknowledged and given up.
inline constexpr int UnknownFrameLimit = 17;

// A sale that does not come is asked for again at every tenth poll of its pump.
inline constexpr int SaleRequestPolls = 10;

// 4800 baud, 8 data bits, no parity, 2 stop bits: about 436 bytes a second, a byte every 2.3 ms,
// so a receive tick finds more than one byte waiting on a busy line.
inline constexpr comm::TBaud LineBaud = comm::TBaud::b4800;
inline constexpr comm::tStopBits LineStopBits = comm::tStopBits::s20;
inline constexpr comm::tDataBit LineDataBits = 8;
inline constexpr comm::tParitet LineParity = comm::tParitet::Zero;

}  // namespace qem::till::drivers::petrotec
