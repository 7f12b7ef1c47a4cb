#include "common/comm/termiostranslation.h"

#include <optional>

namespace qem::comm {
namespace {

std::optional<tcflag_t> characterSize(tDataBit dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
    }
}

tcflag_t parityFlags(tParitet parity)
{
    switch (parity) {
    case tParitet::Zero: return 0;
    case tParitet::Odd: return PARENB | PARODD;
    case tParitet::Even: return PARENB;
    case tParitet::Binary0: return PARENB | CMSPAR | PARODD;  // mark
    case tParitet::Binary1: return PARENB | CMSPAR;           // space
    }
    return 0;
}

}  // namespace

bool applyLineSettings(termios2& tio, const LineSettings& settings)
{
    const auto size = characterSize(settings.dataBits);
    if (!size) return false;

    // Every rate, standard or not, goes to the kernel as its exact number.
    tio.c_cflag &= ~(CBAUD | CIBAUD);
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = settings.rate;
    tio.c_ospeed = settings.rate;

    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    tio.c_cflag |= *size | parityFlags(settings.parity) | CREAD | CLOCAL;
    // With five data bits the UART sends one and a half stop bits for CSTOPB.
    if (settings.stopBits != tStopBits::s10) tio.c_cflag |= CSTOPB;

    // A serial port of the till is binary: no line editing, echo, signals or translation.
    tio.c_lflag &= ~(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);
    tio.c_oflag &= ~OPOST;
    tio.c_iflag &= ~(IGNBRK | BRKINT | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;

    if (settings.flowControl == tFlowControl::XON_XOFF) {
        tio.c_iflag |= IXON | IXOFF;
        tio.c_cc[VSTART] = static_cast<cc_t>(settings.xon);
        tio.c_cc[VSTOP] = static_cast<cc_t>(settings.xoff);
    }
    return true;
}

std::uint16_t dcbFlagWord(const termios2& tio)
{
    constexpr std::uint16_t binary = 1u << 0;
    constexpr std::uint16_t parityCheck = 1u << 1;
    constexpr std::uint16_t ctsOutputFlow = 1u << 2;
    constexpr std::uint16_t dtrEnabled = 1u << 4;
    constexpr std::uint16_t xonOutput = 1u << 8;
    constexpr std::uint16_t xonInput = 1u << 9;
    constexpr std::uint16_t rtsEnabled = 1u << 12;
    constexpr std::uint16_t rtsHandshake = 1u << 13;

    std::uint16_t word = dtrEnabled;  // the kernel raises DTR while the port is open
    if (!(tio.c_lflag & ICANON)) word |= binary;
    if (tio.c_iflag & INPCK) word |= parityCheck;
    if (tio.c_iflag & IXON) word |= xonOutput;
    if (tio.c_iflag & IXOFF) word |= xonInput;
    word |= (tio.c_cflag & CRTSCTS) ? (ctsOutputFlow | rtsHandshake) : rtsEnabled;
    return word;
}

}  // namespace qem::comm
