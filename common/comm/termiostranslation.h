#pragma once
// Translation of LineSettings into the kernel's termios2. This header pulls in <asm/termbits.h>,
// which clashes with <termios.h>: include it only where <termios.h> is not needed.

#include "common/comm/linesettings.h"

#include <asm/termbits.h>

#include <cstdint>

namespace qem::comm {

// Puts the settings into `tio`, keeping the flags a Windows-style port leaves alone (hardware
// handshake, parity checking). The line is made raw: bytes pass unchanged both ways.
// Returns false, leaving `tio` untouched, for a character size the kernel cannot do.
bool applyLineSettings(termios2& tio, const LineSettings& settings);

// The port's flag word as a DCB lays it out, bit 0 the binary-mode flag.
std::uint16_t dcbFlagWord(const termios2& tio);

}  // namespace qem::comm
