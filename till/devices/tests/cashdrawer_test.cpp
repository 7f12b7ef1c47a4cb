// The drawers and the printer codes: the serial drawer against a pseudo-terminal, the printer
// codes through a capture spooler, byte for byte.

#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "testing/pty/ptyport.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qem::till::devices {
namespace {

using namespace std::string_literals;

// The members are built in order of need: printer takes spooler, and drawer takes printer and
// cashDraw. What cashDraw reports ends up in log, and drawerLine is the far end of COM2.
class CashDrawerTest : public testing::station::StationTest {
protected:
    CashDrawerTest()
    {
        spooler.addPrinter("SlipQueue");
        spooler.addPrinter("ReportQueue");
    }

    void settings(const std::string& text) { station.writeFile("C:\\QemPos\\QemPos.Ini", text); }

    // Port and kick go into the file unchecked, so a test can pass malformed values.
    static std::string serialDrawer(const std::string& port, const std::string& kick)
    {
        return "[CashDraw]\r\nEnable=1\r\nPort=" + port + "\r\nBaud=9600\r\nChar=" + kick + "\r\n";
    }

    std::vector<std::string> log;
    testing::pty::PtyPort drawerLine{comm::tPort::COM2};
    TfrmCashDraw cashDraw{[this](const std::string& line) { log.push_back(line); }};
    printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter printer{spooler};
    DrawerAndCutter drawer{printer, cashDraw};
};

TEST_F(CashDrawerTest, TheSerialDrawerGetsItsByteFourteenTimesAndThePortIsClosedAgain)
{
    // Char is the byte's value in decimal text: "7" reaches the line as 0x07, and "27" in a later
    // test as 0x1B.
    settings(serialDrawer("COM 2", "7"));
    cashDraw.OpenDrawer();
    EXPECT_EQ(drawerLine.readFromComponent(14), std::string(14, '\x07'));
    EXPECT_FALSE(cashDraw.CommDraw.isOpen());
    EXPECT_EQ(cashDraw.CommDraw.Baud, comm::TBaud::b9600);
    EXPECT_TRUE(log.empty());
}

TEST_F(CashDrawerTest, ASerialDrawerThatCannotBeKickedSendsNothingAndLogsItsPort)
{
    // COM4 leads to a path that does not exist, so opening it fails even though its setting is
    // well formed.
    testing::pty::mapPort(comm::tPort::COM4, station.root() / "no-drawer-here");
    // The first four fail on the kick byte: empty, not a number, above 255 and below zero. "COM2"
    // lacks the blank before its digit, and "COM 4" has a valid setting but no device behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"COM 2", ""}, {"COM 2", "x7"}, {"COM 2", "256"}, {"COM 2", "-1"}, {"COM2", "7"}, {"COM 4", "7"},
    };
    for (const auto& [port, kick] : cases) {
        SCOPED_TRACE(std::string(port) + " / " + kick);
        // Emptied for each case, so the comparison also proves that exactly one line was logged.
        log.clear();
        settings(serialDrawer(port, kick));
        cashDraw.OpenDrawer();
        EXPECT_EQ(log, std::vector<std::string>{"Cash drawer not opening on Port "s + port});
        EXPECT_FALSE(cashDraw.CommDraw.isOpen()) << "no port is left open";
        // Draining between cases also keeps a stray byte from being charged to the next one.
        EXPECT_EQ(drawerLine.drainFromComponent(), "");
    }
}

TEST_F(CashDrawerTest, EveryModelSendsItsOwnKickAndCutCodes)
{
    // An empty kick or cut means that no job at all may reach the spooler, which is stricter than
    // a job without bytes.
    struct Case {
        const char* model;
        std::optional<std::string> kick;
        std::optional<std::string> cut;
    };
    // The s suffix is needed for codes that hold a zero byte: without it the string would end
    // there, and "\x1B\x64\x00\x1E" would shrink to two bytes. The last row shows that model names
    // are matched by case, since "star 240" gets neither code.
    const Case cases[] = {
        {"Citizen IDP 3541", "\x07"s, "\x1B\x50\x00\x1E"s},
        {"Epson LX 300", std::nullopt, std::nullopt},
        {"Epson TM - U 200", "\x1B\x70\x00\x7F\xFF"s, "\x1B\x69\x00\x1E"s},
        {"Seikosha SP-2400", std::nullopt, std::nullopt},
        {"Star SP 2000", "\x07"s, std::nullopt},
        {"Posiflex PP - 3000 Series", "\x1B\x70\x00\x7F\xFF"s, std::nullopt},
        {"Star 240", "\x07"s, "\x1B\x64\x00\x1E"s},
        {"Star TSP100", "\x07"s, std::nullopt},
        {"star 240", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // A new spooler for each model, so the job list starts empty and can be compared whole.
        printer::testing::CaptureSpooler captured;
        captured.addPrinter("SlipQueue");
        captured.addPrinter("ReportQueue");
        printer::TRAWPrinter slipPrinter(captured);
        DrawerAndCutter codes(slipPrinter, cashDraw);
        // The two calls use different slots: the drawer reads PType1 and CDrawer1 and prints to
        // Receipt, the cut reads PType2 and SPrn2 and prints to Report. The queue name in each job
        // therefore tells the two apart.
        settings("[Printers]\r\nReceipt=SlipQueue\r\nReport=ReportQueue\r\nPType1="s + c.model +
                 "\r\nCDrawer1=1\r\nPType2=" + c.model + "\r\nSPrn2=1\r\n");

        codes.OpenCashDrawer(1, qem::settings::qempos::Printers::Receipt);
        codes.SendPrinterCodes(2, qem::settings::qempos::Printers::Report);

        std::vector<std::pair<std::string, std::string>> jobs;
        for (const auto& job : captured.jobs()) jobs.emplace_back(job.printer, job.bytes);
        std::vector<std::pair<std::string, std::string>> expected;
        if (c.kick) expected.emplace_back("SlipQueue", *c.kick);
        // The cut code is followed by 0A 0D within the same job, so Star 240 gives 1B 64 00 1E 0A
        // 0D. The kick goes out bare.
        if (c.cut) expected.emplace_back("ReportQueue", *c.cut + "\x0A\x0D");
        EXPECT_EQ(jobs, expected);
        if (c.kick) {
            EXPECT_EQ(captured.jobs().front().title, "Draw");
        }
    }
}

TEST_F(CashDrawerTest, ASlotWhoseFlagsAreOffSendsNothing)
{
    // Slot 2 has its flags on, so a job would appear if the flags of the wrong slot were read.
    settings("[Printers]\r\nReceipt=SlipQueue\r\nPType1=Epson TM - U 200\r\nCDrawer1=0\r\nSPrn1=0\r\n"
             "CDrawer2=1\r\nSPrn2=1\r\n");
    drawer.OpenCashDrawer(1, qem::settings::qempos::Printers::Receipt);
    drawer.SendPrinterCodes(1, qem::settings::qempos::Printers::Receipt);
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(CashDrawerTest, PrinterAndSerialDrawerBothOpenAndTheDrawTitleStaysForLaterJobs)
{
    // One OpenCashDrawer call serves both drawers here: the printer gets its kick code as a job
    // and COM 2 gets its fourteen bytes.
    settings("[Printers]\r\nReceipt=SlipQueue\r\nPType1=Epson TM - U 200\r\nCDrawer1=1\r\nSPrn1=1\r\n" +
             serialDrawer("COM 2", "27"));
    drawer.OpenCashDrawer(1, qem::settings::qempos::Printers::Receipt);
    EXPECT_EQ(drawerLine.readFromComponent(14), std::string(14, '\x1B'));

    drawer.SendPrinterCodes(1, qem::settings::qempos::Printers::Receipt);
    // An assertion that ends the test, because the lines below index both jobs.
    ASSERT_EQ(spooler.jobs().size(), 2u);
    EXPECT_EQ(spooler.jobs()[0].bytes, "\x1B\x70\x00\x7F\xFF"s);
    EXPECT_EQ(spooler.jobs()[1].bytes, "\x1B\x69\x00\x1E\x0A\x0D"s);
    // The cut is sent after the drawer through the same printer object, and the title set for the
    // drawer is still on it.
    EXPECT_EQ(spooler.jobs()[1].title, "Draw");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qem::till::devices
