// The line settings as the kernel gets them: a pty carries 8N1 only, so every other setting is
// pinned here on the termios2 record itself.

#include "common/comm/termiostranslation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qem::comm {
namespace {

// A port set up against nearly everything the translation wants: line editing, echo, newline
// translation, parity, seven bits and two stop bits. Starting here shows that old flags are
// cleared, which an empty record could not.
termios2 cookedPort()
{
    termios2 tio{};
    tio.c_cflag = B9600 | CS7 | PARENB | CSTOPB;
    tio.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
    tio.c_oflag = OPOST | ONLCR;
    tio.c_iflag = ICRNL | IXON | INPCK;
    tio.c_ispeed = tio.c_ospeed = 9600;
    return tio;
}

// Takes the record by value, so the caller's port stays as it was for comparison.
termios2 translated(const LineSettings& settings, termios2 tio = cookedPort())
{
    EXPECT_TRUE(applyLineSettings(tio, settings));
    return tio;
}

TEST(TermiosTranslation, EveryRateGoesToTheKernelAsItsExactNumber)
{
    // Standard and odd rates stand in one table because both take the same path: the number itself
    // is stored, with no lookup of a rate constant.
    constexpr std::pair<TBaud, std::uint32_t> rates[] = {
        {TBaud::b110, 110},       {TBaud::b300, 300},       {TBaud::b1200, 1200},
        {TBaud::b2400, 2400},     {TBaud::b4800, 4800},     {TBaud::b4887, 4887},
        {TBaud::b4987, 4987},     {TBaud::b5087, 5087},     {TBaud::b5187, 5187},
        {TBaud::b5287, 5287},     {TBaud::b5387, 5387},     {TBaud::b5487, 5487},
        {TBaud::b5587, 5587},     {TBaud::b5687, 5687},     {TBaud::b5787, 5787},
        {TBaud::b5887, 5887},     {TBaud::b9600, 9600},     {TBaud::b14400, 14400},
        {TBaud::b38400, 38400},   {TBaud::b56000, 56000},   {TBaud::b57600, 57600},
        {TBaud::b115200, 115200}, {TBaud::b128000, 128000}, {TBaud::b256000, 256000},
    };
    for (const auto& [baud, rate] : rates) {
        SCOPED_TRACE(rate);
        LineSettings settings;
        settings.rate = baudRate(baud);
        const termios2 tio = translated(settings);
        EXPECT_EQ(tio.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER));
        // The input rate has its own selector, the same code shifted up by IBSHIFT. It must be
        // BOTHER too for c_ispeed to be used as a number.
        EXPECT_EQ(tio.c_cflag & CIBAUD, static_cast<tcflag_t>(BOTHER) << IBSHIFT);
        EXPECT_EQ(tio.c_ospeed, rate);
        EXPECT_EQ(tio.c_ispeed, rate);
    }
}

TEST(TermiosTranslation, ParityOrdinalsMeanNoneOddEvenMarkSpace)
{
    struct Case {
        tParitet parity;
        tcflag_t expected;
    };
    // CMSPAR holds the parity bit at a fixed level, and PARODD then picks mark over space. With
    // Zero, the parity flag the cooked port starts with has to disappear.
    constexpr Case cases[] = {
        {tParitet::Zero, 0},
        {tParitet::Odd, PARENB | PARODD},
        {tParitet::Even, PARENB},
        {tParitet::Binary0, PARENB | CMSPAR | PARODD},
        {tParitet::Binary1, PARENB | CMSPAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.parity));
        LineSettings settings;
        settings.parity = c.parity;
        EXPECT_EQ(translated(settings).c_cflag & (PARENB | PARODD | CMSPAR), c.expected);
    }
}

TEST(TermiosTranslation, DataBitsSetTheCharacterSizeAndStopBitsBeyondOneSetCstopb)
{
    constexpr std::pair<tDataBit, tcflag_t> sizes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
    for (const auto& [bits, size] : sizes) {
        LineSettings settings;
        settings.dataBits = bits;
        EXPECT_EQ(translated(settings).c_cflag & CSIZE, size) << bits;
    }
    // The kernel has one flag for more than one stop bit, so one and a half and two look the same.
    // The s10 row proves clearing, since the cooked port starts with CSTOPB set.
    constexpr std::pair<tStopBits, tcflag_t> stops[] = {
        {tStopBits::s10, 0}, {tStopBits::s15, CSTOPB}, {tStopBits::s20, CSTOPB}};
    for (const auto& [stopBits, flag] : stops) {
        LineSettings settings;
        settings.stopBits = stopBits;
        EXPECT_EQ(translated(settings).c_cflag & CSTOPB, flag) << static_cast<int>(stopBits);
    }
}

TEST(TermiosTranslation, ACharacterSizeTheKernelCannotDoLeavesThePortAsItWas)
{
    LineSettings settings;
    // One below the smallest size the kernel offers.
    settings.dataBits = 4;
    termios2 tio = cookedPort();
    const termios2 before = tio;
    EXPECT_FALSE(applyLineSettings(tio, settings));
    // Comparing the whole record catches even a partial change: the size has to be checked before
    // the first flag is written.
    EXPECT_EQ(std::memcmp(&tio, &before, sizeof tio), 0);
}

TEST(TermiosTranslation, XonXoffSwitchesSoftwareFlowOnWithTheComponentsCharacters)
{
    LineSettings settings;
    settings.flowControl = tFlowControl::XON_XOFF;
    // 0x11 and 0x13 are 17 and 19, the defaults of TComm's XON and XOFF.
    settings.xon = 0x11;
    settings.xoff = 0x13;
    const termios2 tio = translated(settings);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x13);
}

TEST(TermiosTranslation, HardwareFlowSwitchesSoftwareFlowOffAndKeepsTheHandshakeAsThePortHasIt)
{
    // Both starting states are tried, because the translation must neither set nor clear CRTSCTS;
    // a single one could not tell keeping from forcing.
    for (const tcflag_t handshake : {tcflag_t{0}, static_cast<tcflag_t>(CRTSCTS)}) {
        termios2 port = cookedPort();
        port.c_cflag |= handshake;
        const termios2 tio = translated(LineSettings{}, port);
        // The cooked port starts with IXON on, so this shows it being switched off.
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
        EXPECT_EQ(tio.c_cflag & CRTSCTS, handshake);
        EXPECT_EQ(tio.c_iflag & INPCK, static_cast<tcflag_t>(INPCK)) << "parity checking is kept";
    }
}

TEST(TermiosTranslation, TheLineIsRawSoBytesPassUnchanged)
{
    const termios2 tio = translated(LineSettings{});
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    // CREAD turns the receiver on, and CLOCAL makes the port ignore the carrier line, so a device
    // that does not drive it still works.
    EXPECT_EQ(tio.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
}

TEST(TermiosTranslation, FlagWordShowsBinaryModeFlowControlAndHandshakeAtTheirBits)
{
    struct Case {
        const char* name;
        tcflag_t iflag;
        tcflag_t cflag;
        std::uint16_t expected;
    };
    // 0x1011 is bits 12, 4 and 0: RTS on, DTR on, binary. Software flow adds bits 8 and 9 (0x300),
    // and parity checking adds bit 1. The handshake replaces bit 12 with bits 13 and 2, which
    // gives 0x2015.
    const Case cases[] = {
        {"plain raw port", 0, 0, 0x1011},
        {"xon/xoff both ways", IXON | IXOFF, 0, 0x1311},
        {"rts/cts handshake", 0, CRTSCTS, 0x2015},
        {"parity checking", INPCK, 0, 0x1013},
    };
    for (const auto& c : cases) {
        // An all-zero record has ICANON off, so the binary bit is set in every row.
        termios2 tio{};
        tio.c_iflag = c.iflag;
        tio.c_cflag = c.cflag;
        EXPECT_EQ(dcbFlagWord(tio), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace qem::comm
