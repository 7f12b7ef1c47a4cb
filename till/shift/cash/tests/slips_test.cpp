// The drop and payout slips, byte for byte as the spooler gets them, and a slip that does not
// print.

#include "tables/fieldnames.h"
#include "till/shift/cash/cashdrop.h"
#include "till/shift/cash/cashpayout.h"

#include "platform/db/table.h"
#include "common/settings/qemposini.h"
#include "till/shift/cash/tests/cashstation.h"

#include <gtest/gtest.h>

namespace qem::till::shift::cash::testing {
namespace {

using namespace std::string_literals;

const std::string kDashes(40, '-');
// The s suffix keeps the zero byte and what follows it; as a plain C string the text would end
// after two bytes.
const std::string kCut = "\x1B\x69\x00\x1E\n\r"s;

// The slip's lines as the printer writes them, then the feeds.
std::string slipBytes(const std::vector<std::string>& lines, int feeds)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n\r";
    // The feeds are bare line feeds without the carriage return that ends a line. The count must
    // not be negative, since the cast would turn it into a huge length.
    return bytes + std::string(static_cast<std::size_t>(feeds), '\n');
}

// The lines that close both the drop and the payout slip. The blank ones hold two spaces, not
// nothing, and the comparison is by byte.
std::vector<std::string> signature()
{
    return {"  ", "  ", "  ", "  ", "Cashier : ______________________________", "  ", "  ", "  "};
}

// Only the drop number varies. B1 is the reference that drop() scripts, 7 and MANAGER come from
// the fixture's view, and the manual clock's 14:05:09 prints as 02:05:09 PM.
std::vector<std::string> dropHead(const char* number)
{
    return {"               CASH DROP ",
            kDashes,
            "  ",
            "Cash Drop Number : "s + number,
            "Cash Drop Ref/Bag Number : B1",
            "Till Number: FC  1 - A",
            "Shift Number : 7",
            "Cashier Name : MANAGER",
            "Date : 2026/03/01   Time :02:05:09 PM",
            kDashes};
}

// Puts the parts of a slip one after another in the order given, so the cases can share their
// head, count lines and signature.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

class CashSlipTest : public CashStationTest {
protected:
    CashSlipTest()
    {
        // The base fixture and its station are constructed before this body runs, so the station
        // is in place when the settings are written.
        settings::QemPosIniFile till;
        till.write(settings::qempos::Printers::PType4, "Epson TM - U 200");
        till.write(settings::qempos::Printers::SPrn4, true);
        till.write(settings::qempos::Printers::CDrawer4, true);
    }

    static void setFeeds(int feeds) { settings::QemPosIniFile().write(settings::qempos::Printers::Line4, feeds); }

    // Books one drop through a fresh CashDrop, using the modes and settings in force at the time.
    // `typed` is ignored in counting mode and `counts` is ignored outside it.
    void drop(const std::string& typed, DropTender tender, const std::array<std::string, kDenominations>& counts = {})
    {
        CashDrop window(services, view);
        // Cash needs no call, as a new CashDrop starts with it.
        if (tender == DropTender::Cheque)
            window.chooseTender(tender);
        const std::string amount = window.countingMode() ? window.count(counts).amountText : typed;
        // The reference is asked for inside book(), so its answer must be scripted before that
        // call.
        prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B1");
        window.book(amount);
        prompter.verify();
    }
};

TEST_F(CashSlipTest, DropSlipsPrintTheirLinesOnTheReceiptPrinterThenTheDropPrintersCut)
{
    // Positions count from 0 in the order the slip lists the denominations: 6 is the 1, 10 is the
    // 20 and 12 is the 100. The total is 2 x 1 + 3 x 100 = 302.00. The "x" is printed as typed but
    // adds nothing.
    std::array<std::string, kDenominations> counts;
    counts[6] = "2";
    counts[10] = "x";
    counts[12] = "3";
    const std::vector<std::string> countLines = {
        "Unit Type         Count            Total",
        kDashes,
        "    .01                             0.00",
        "    .02                             0.00",
        "    .05                             0.00",
        "    .10                             0.00",
        "    .20                             0.00",
        "    .50                             0.00",
        "      1             2               2.00",
        "      2                             0.00",
        "      5                             0.00",
        "     10                             0.00",
        "     20             x               0.00",
        "     50                             0.00",
        "    100             3             300.00",
        "    200                             0.00",
        kDashes,
    };
    // The cases run in this order on one station, so the drop numbers climb from 1 to 3 and a
    // moved case needs a new number. The two cash drops, 302.00 and 1,100.00, fit in the 1,450.00
    // of cash at the start (2,000.00 less 550.00). Asking for 0 feeds still gives 1.
    const struct {
        const char* name;
        bool showMoney;
        bool counting;
        DropTender tender;
        const char* typed;
        int line4;
        std::vector<std::string> lines;
        int feeds;
    } cases[] = {
        {"counted cash, no feeds asked", false, true, DropTender::Cash, "", 0,
         joined({dropHead("1"), countLines, {"Cash Drop Amount : R  302.00"}, signature()}), 1},
        {"typed cash", false, false, DropTender::Cash, "1100", 3,
         joined({dropHead("2"), {"Cash Drop Amount : R  1,100.00", kDashes}, signature()}), 3},
        {"cheque", true, false, DropTender::Cheque, "250.00", 3,
         joined({dropHead("3"), {"Cash Drop Amount : R  250.00", kDashes}, signature()}), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setModes(c.showMoney, c.counting);
        setFeeds(c.line4);
        // The spooler keeps the jobs of earlier cases, so each case looks only at those after this
        // count.
        const auto before = spooler.jobs().size();
        drop(c.typed, c.tender, counts);

        // A drop sends two jobs, the slip and then the cut, and they go to different printers.
        ASSERT_EQ(spooler.jobs().size(), before + 2);
        const auto& slip = spooler.jobs()[before];
        EXPECT_EQ(slip.printer, "Slip");
        EXPECT_EQ(slip.title, "Cash Drop ");
        EXPECT_EQ(slip.dataType, "RAW");
        EXPECT_EQ(slip.bytes, slipBytes(c.lines, c.feeds));
        EXPECT_TRUE(slip.documentEnded);
        EXPECT_EQ(spooler.jobs()[before + 1].printer, "Office");
        EXPECT_EQ(spooler.jobs()[before + 1].bytes, kCut);
    }
}

TEST_F(CashSlipTest, PayoutOpensTheDropDrawerPrintsItsSlipAndRaisesThePayoutNumber)
{
    // The setting holds the number the next payout will use: the two below print 41 and 42 and
    // leave 43 behind.
    settings::QemPosIniFile().write(settings::qempos::Main::Payout, 41);
    for (const int line4 : {0, 3}) {
        SCOPED_TRACE(line4);
        setFeeds(line4);
        const auto before = spooler.jobs().size();
        // The division turns the feed setting into the step: 0 / 3 gives 41 and 3 / 3 gives 42.
        const std::string number = std::to_string(41 + line4 / 3);
        CashPayout payout(services, view);
        ASSERT_TRUE(payout.BitBtn2Click("BREAD ROLLS", 0, "120.50"));

        // Three jobs in a fixed order: the drawer is opened first, then the slip is printed, then
        // the paper is cut.
        ASSERT_EQ(spooler.jobs().size(), before + 3);
        const auto& kick = spooler.jobs()[before];
        EXPECT_EQ(kick.printer, "Office");
        EXPECT_EQ(kick.bytes, "\x1B\x70\x00\x7F\xFF"s);
        const auto& slip = spooler.jobs()[before + 1];
        EXPECT_EQ(slip.printer, "Office");
        EXPECT_EQ(slip.title, "Cash Payment ");
        // Type 0 prints as "Stock Pur". The feeds follow the setting but never fall below one, so
        // 0 gives 1 and 3 gives 3.
        EXPECT_EQ(slip.bytes, slipBytes(joined({{"               CASH PAYMENT", kDashes, "  ",
                                                  "Payment Number : " + number, "Till Number: FC  1 - A",
                                                  "Shift Number : 7", "Cashier Name : MANAGER",
                                                  "Date : 2026/03/01   Time :02:05:09 PM", kDashes,
                                                  "Cash Drop Amount : R  120.50", "Company : BREAD ROLLS",
                                                  "Drop Type : Stock Pur", kDashes},
                                                 signature()}),
                                         std::max(1, line4)));
        EXPECT_EQ(spooler.jobs()[before + 2].bytes, kCut);
    }
    EXPECT_EQ(settings::QemPosIniFile().read(settings::qempos::Main::Payout), 43);
}

// The names are held as UTF-8; the printer takes the station's character set, Windows-1252 here.
TEST_F(CashSlipTest, SlipsGoToThePrinterInTheStationsCharacterSet)
{
    setModes(false, false);
    view.cashierName = "JOS\u00c9";
    CashDrop drop(services, view);
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B\u00c4G 1");
    drop.book("10.00");

    CashPayout payout(services, view);
    // The description is 28 characters long and is cut after "CAFÉ AU LAIT ÉCLAIRS", which is 20
    // characters but 22 bytes in UTF-8. A cut by bytes would lose the last two letters.
    ASSERT_TRUE(payout.BitBtn2Click("CAF\u00c9 AU LAIT \u00c9CLAIRS ET PAIN", 1, "5.00"));

    // The expected bytes break the literal before "CLAIRS" because C is a hex digit and would
    // otherwise be read as part of the escape.
    const std::string printed = spooler.allBytes();
    EXPECT_NE(printed.find("Cash Drop Ref/Bag Number : B\xc4G 1\n\r"), std::string::npos);
    EXPECT_NE(printed.find("Cashier Name : JOS\xc9\n\r"), std::string::npos);
    // Twenty characters of the description, however many bytes they take.
    EXPECT_NE(printed.find("Company : CAF\xc9 AU LAIT \xc9" "CLAIRS\n\r"), std::string::npos);
    db::Table cashPay("TempData", "CashPay");
    cashPay.open();
    // The table keeps the shortened description in UTF-8; only the bytes for the printer are
    // converted.
    EXPECT_EQ(cashPay.fieldByName(field::CashPay::Description).asString(), "CAF\u00c9 AU LAIT \u00c9CLAIRS");
}

TEST_F(CashSlipTest, ASlipThatDoesNotPrintLeavesTheDropRecordedAndIsLoggedAndTold)
{
    setModes(false, false);
    // The receipt printer is pointed at a name that cannot be printed to, so the slip fails after
    // the drop has been booked.
    settings::QemPosIniFile().write(settings::qempos::Printers::Receipt, "Nowhere on LPT9:");
    CashDrop window(services, view);
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B1");
    // Switched on before the booking, because the warning is raised inside book().
    prompts.recording = true;
    const CashDrop::Booked booked = window.book("100.00");

    EXPECT_TRUE(booked.stopsDropWarning);
    // The 550.00 dropped at the start plus this 100.00 gives 650.00, so the failed slip did not
    // undo the booking.
    EXPECT_EQ(payTypeMoney(1).drop, money("650.00"));
    EXPECT_EQ(tableRows("TempData", "DropLog").size(), 1u);
    // The cashier sees exactly one message, and it is a warning rather than an error because the
    // money is recorded.
    ASSERT_EQ(prompts.recorded.size(), 1u);
    EXPECT_EQ(prompts.recorded[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(prompts.recorded[0].text,
              "Cash drop 1 is recorded, but its slip did not print.\n\rPlease check the printer.");
    EXPECT_NE(errorLog().find("Cash drop 1 is recorded but its slip did not print"), std::string::npos);
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
