// The pole display against a pseudo-terminal playing the display, byte for byte.

#include "till/devices/poledisplay.h"

#include "platform/clock/manualclock.h"
#include "platform/text/regionalsettings.h"
#include "testing/pty/ptyport.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qem::till::devices {
namespace {

using namespace std::chrono_literals;

// A standing clock that lets the test look at the line while the display pauses.
class WatchedClock final : public clock::Clock {
public:
    clock::LocalDateTime now() const override { return time.now(); }
    // Returns without waiting and does not move the time on. The hook runs inside the call, so it
    // sees the line as it stands when the pause begins, before the display sends more.
    void sleepFor(std::chrono::milliseconds duration) override
    {
        pauses.push_back(duration);
        if (onPause) onPause();
    }

    // The fixed 14:05:09 is what the idle text is expected to show.
    clock::ManualClock time{clock::makeLocalDateTime({2024, 3, 5, 14, 5, 9, 0})};
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> onPause;
};

// Pinned so that the expected bytes do not depend on the machine: 1234.5 becomes "1,234.50", and
// the time is written as hours, minutes and seconds with colons.
text::RegionalSettings displaySettings()
{
    text::RegionalSettings settings;
    settings.currencySymbol = "R";
    settings.currencyDecimals = 2;
    settings.thousandSeparator = ",";
    settings.decimalSeparator = ".";
    settings.longTimeFormat = "hh:nn:ss";
    return settings;
}

// A literal, so the expected texts join at compile time.
#define CLEAR "\x0E\x0C"

// The display is declared last and so destroyed first, while the clock it was given, the line and
// the regional settings still exist.
class PoleDisplayTest : public testing::station::StationTest {
protected:
    void configure(std::string_view enabled, std::string_view port, std::string_view baud = "9600")
    {
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Pole Display]\r\nEnabled=" + std::string(enabled) +
                                                        "\r\nPort=" + std::string(port) + "\r\nBaud=" +
                                                        std::string(baud) + "\r\n");
    }

    // An enabled display on COM3, created and past its opening byte.
    TfrmPoleDisplay& openDisplay()
    {
        // The settings must be on disk before the display is built, because the constructor reads
        // them and opens the port.
        configure("1", "COM 3");
        pole = std::make_unique<TfrmPoleDisplay>(clock);
        // Taking the opening byte off the line here lets each test compare from the first byte of
        // its own text.
        EXPECT_EQ(line.readFromComponent(1), "\x16");
        return *pole;
    }

    // Reads as many bytes as the expected text has, so anything beyond that stays on the line for
    // the next read.
    std::string received(const std::string& expected) { return line.readFromComponent(expected.size()); }

    text::ScopedRegionalSettings regional{displaySettings()};
    testing::pty::PtyPort line{comm::tPort::COM3};
    WatchedClock clock;
    std::unique_ptr<TfrmPoleDisplay> pole;
};

TEST_F(PoleDisplayTest, CreationOpensTheConfiguredPortSendsTheOpeningByteAndStartsTheIdleText)
{
    TfrmPoleDisplay& display = openDisplay();
    EXPECT_TRUE(display.Comm1.isOpen());
    EXPECT_EQ(display.Comm1.Port, comm::tPort::COM3);
    EXPECT_TRUE(display.Timer1.isActive());
    EXPECT_EQ(display.Timer1.interval(), 5000);
    EXPECT_FALSE(display.Timer2.isActive());
    EXPECT_EQ(display.Caption, "");
}

TEST_F(PoleDisplayTest, APortSettingWithoutItsDigitInFifthPlaceOpensNothing)
{
    // "COM3" is only four characters long, the blanks and "COM X" have no digit in fifth place,
    // and "COM 9" has a digit that names no usable port.
    for (const char* port : {"COM3", "     ", "COM 9", "COM X"}) {
        SCOPED_TRACE(port);
        configure("1", port);
        TfrmPoleDisplay display(clock);
        EXPECT_TRUE(display.PoleDisplayEnabled) << "the flag keeps the value read";
        EXPECT_FALSE(display.Comm1.isOpen());
        EXPECT_FALSE(display.Timer1.isActive());
        EXPECT_EQ(line.drainFromComponent(), "");
    }
}

TEST_F(PoleDisplayTest, OnlyTheFiveListedRatesChangeThePortsRate)
{
    // 19200 and an empty rate are not in the list and leave the port at 9600.
    const std::pair<const char*, comm::TBaud> cases[] = {
        {"1200", comm::TBaud::b1200}, {"2400", comm::TBaud::b2400},   {"4800", comm::TBaud::b4800},
        {"9600", comm::TBaud::b9600}, {"38400", comm::TBaud::b38400}, {"19200", comm::TBaud::b9600},
        {"", comm::TBaud::b9600},
    };
    for (const auto& [baud, rate] : cases) {
        configure("1", "COM 3", baud);
        TfrmPoleDisplay display(clock);
        EXPECT_EQ(display.Comm1.Baud, rate) << '"' << baud << '"';
        // Every display built in this loop shares the one line, so its opening byte is dropped
        // before the next is created.
        line.drainFromComponent();
    }
}

TEST_F(PoleDisplayTest, ShowItemSendsTheLineThenPausesThenSendsTheTotal)
{
    struct Case {
        const char* description;
        text::Currency amount;
        std::string firstLine;
    };
    // Raw amounts count ten-thousandths, so 1234500 is 123.45. The name fills ten columns, and
    // "UNLEADED 95" loses its number. The amount is padded to six characters plus a blank but not
    // cut: 5.00 gives a row of twenty characters, 1,234.50 one of twenty-two.
    const Case cases[] = {
        {"UNLEADED 95", text::Currency::fromRaw(1234500), "UNLEADED  :  123.45 "},
        {"OIL", text::Currency::fromUnits(5), "OIL       :  5.00   "},
        {"DIESEL", text::Currency::fromRaw(12345000), "DIESEL    :  1,234.50 "},
    };
    TfrmPoleDisplay& display = openDisplay();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Started by hand, so that the check below shows ShowItem stopping it and not merely
        // finding it stopped.
        display.Timer2.start();
        clock.pauses.clear();
        const std::string lineBytes = CLEAR + c.firstLine;
        std::string beforePause;
        // Reading inside the pause proves the order: the item row is already out when the display
        // starts to wait, and the total is read only after the call.
        clock.onPause = [&] { beforePause = received(lineBytes); };

        display.ShowItem(c.description, c.amount, text::Currency::fromRaw(125000000));

        EXPECT_EQ(beforePause, lineBytes);
        EXPECT_EQ(clock.pauses, std::vector<std::chrono::milliseconds>{100ms});
        EXPECT_EQ(received("Total : R 12,500.00"), "Total : R 12,500.00");
        EXPECT_FALSE(display.Timer1.isActive());
        EXPECT_FALSE(display.Timer2.isActive());
    }
}

TEST_F(PoleDisplayTest, ShowChangeSendsTenderAndChangeAndTheIdleTextReturnsAfterEightySeconds)
{
    TfrmPoleDisplay& display = openDisplay();
    // Brings the display into the middle of a sale, with the idle timer stopped, and takes those
    // bytes off the line.
    display.ShowItem("OIL", text::Currency::fromUnits(5), text::Currency::fromUnits(5));
    received(CLEAR "OIL       :  5.00   " "Total : R 5.00");

    display.ShowChange(text::Currency::fromUnits(100), text::Currency::fromRaw(125000));
    // The tender is padded to twenty characters, then 0x12 comes before the change. The raw amount
    // 125000 is 12.50.
    const std::string expected = CLEAR "Tend : R 100.00     " "\x12" "Change : R 12.50";
    EXPECT_EQ(received(expected), expected);
    EXPECT_TRUE(display.Timer2.isActive());
    EXPECT_EQ(display.Timer2.interval(), 80000);
    EXPECT_FALSE(display.Timer1.isActive());

    // Called directly in place of waiting for the eighty seconds. It stops itself and starts the
    // idle timer again.
    display.Timer2Timer();
    EXPECT_TRUE(display.Timer1.isActive());
    EXPECT_FALSE(display.Timer2.isActive());
}

TEST_F(PoleDisplayTest, TheIdleTextShowsTheTimeAndNextCustomerPlease)
{
    TfrmPoleDisplay& display = openDisplay();
    display.Timer1Timer();
    const std::string expected = CLEAR "   14:05:09      Next Customer Please";
    EXPECT_EQ(received(expected), expected);
}

TEST_F(PoleDisplayTest, TillClosedLeavesTheClosingTextAndClosesThePortUntilOpenPole)
{
    TfrmPoleDisplay& display = openDisplay();
    display.ShowTillClosed();
    // Both texts are exactly twenty characters, so they follow each other with no byte between
    // them.
    const std::string expected = CLEAR "*** TILL  CLOSED ***" "*** PLEASE WAIT  ***";
    EXPECT_EQ(received(expected), expected);
    EXPECT_FALSE(display.Comm1.isOpen());

    display.OpenPole();
    EXPECT_TRUE(display.Comm1.isOpen());
    // Reopening sends the opening byte again, just as creation does.
    EXPECT_EQ(line.readFromComponent(1), "\x16");
}

TEST_F(PoleDisplayTest, ASwitchedOffDisplayIsNeverOpenedAndSentNothing)
{
    configure("0", "COM 3");
    TfrmPoleDisplay display(clock);
    // Every way to send is tried, the timer handlers included. Timer1Timer runs on both sides of
    // Timer2Timer because the latter is what brings the idle text back.
    display.ClearPole();
    display.ShowItem("OIL", text::Currency::fromUnits(5), text::Currency::fromUnits(5));
    display.ShowChange(text::Currency::fromUnits(10), text::Currency::fromUnits(5));
    display.Timer1Timer();
    display.Timer2Timer();
    display.Timer1Timer();
    display.ShowTillClosed();
    display.OpenPole();
    EXPECT_FALSE(display.PoleDisplayEnabled);
    EXPECT_FALSE(display.Comm1.isOpen());
    // No pause means that ShowItem gave up before its wait, so a till without a display is not
    // slowed down.
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_EQ(line.drainFromComponent(), "");
}

TEST_F(PoleDisplayTest, APortErrorShowsItsNumberInTheCaption)
{
    testing::pty::mapPort(comm::tPort::COM5, station.root() / "no-display-here");
    configure("1", "COM 5");
    TfrmPoleDisplay display(clock);
    EXPECT_FALSE(display.Comm1.isOpen());
    // The constructor does not throw on a port that fails to open: the system's error number, here
    // ENOENT for the absent path, is left in the caption as decimal text.
    EXPECT_EQ(display.Caption, std::to_string(ENOENT));
}

}  // namespace
}  // namespace qem::till::devices
