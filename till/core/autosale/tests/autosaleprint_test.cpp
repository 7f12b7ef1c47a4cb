// The auto-sale records byte for byte as the spooler gets them.

#include "tables/fieldnames.h"
#include "till/core/autosale/autosaleprint.h"
#include "till/core/autosale/tests/autosalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::autosale::testing {
namespace {

using namespace std::string_literals;

const std::string kRule(40, '-');

// Ends each line with line feed and then carriage return, in that order, as the expected bytes
// have it.
std::string written(std::initializer_list<std::string> lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n\r";
    return bytes;
}

// The till number repeats the station's setting, but the sheet takes it from this head and doesn't
// read the setting itself.
const DropSheetHead kHead{"FC  1 - A", "7", "MANAGER", "2026/03/01", "02:05:09 PM"};

// Everything but the attendant's row is fixed, so a test passes just the one line that it is
// about. The feed at the end is a bare line feed with no carriage return after it.
std::string sheetBytes(const std::string& rowLine)
{
    return written({"              DROP Sheet ", kRule, "  ", "Till Number: FC  1 - A", "Shift Number : 7",
                    "Cashier Name : MANAGER", "Date : 2026/03/01   Time :02:05:09 PM", kRule,
                    "Name                    Sales     Drops  ", kRule, rowLine, kRule, "  ", "  ", "  ", "  ",
                    "Attendant : ______________________________", "  ", "  ", "  "}) +
           "\n";  // Line4 is 0: one feed all the same
}

using AutoSalePrint = AutoSaleStation;

TEST_F(AutoSalePrint, DropSheetOfAnEmptyTableHasOneBlankRowAndGoesToThePrinterBeforeOn)
{
    ASSERT_TRUE(frame.print(dropSheetJob(), dropSheetLines(kHead)));

    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].printer, "X");
    EXPECT_EQ(spooler.jobs()[0].title, "Cash Drop ");
    // The blank row is 43 wide: 21 for the name, 9 for the sales, 4 between and 9 for the drops,
    // where each padded column has one space beyond its stated width.
    EXPECT_EQ(spooler.jobs()[0].bytes, sheetBytes(std::string(43, ' '))) << "no cut code follows the sheet";
}

// The 21-letter name loses its U. The amounts show no fixed decimals, 1234.5 and 200, unlike the
// dialog's boxes, which show 500.00.
TEST_F(AutoSalePrint, DropSheetCutsALongNameToTwentyAndWritesAmountsInGeneralFormat)
{
    addAutoAtt("ABCDEFGHIJKLMNOPQRSTU", 1234.5, 200);
    ASSERT_TRUE(frame.print(dropSheetJob(), dropSheetLines(kHead)));

    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].bytes, sheetBytes("ABCDEFGHIJKLMNOPQRST    1234.5          200"));
}

TEST_F(AutoSalePrint, AutoSaleLineIsOneLineInFourColumnsWithoutFeedOrCode)
{
    EXPECT_EQ(autoSaleLine("8:00:00 AM", "2", "MARY", "221.30"), "8:00:00 AM 2  MARY             221.30");
    // Time and attendant are both longer than their columns here. Neither is cut, and each still
    // has a space before the next column.
    EXPECT_EQ(autoSaleLine("08:00:00 AM", "12", "A LONG ATTENDANT", "1,221.30"),
              "08:00:00 AM 12 A LONG ATTENDANT   1,221.30");

    ASSERT_TRUE(frame.print(autoSaleLineJob(), {autoSaleLine("8:00:00 AM", "2", "MARY", "221.30")}));
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].printer, "X on LPT1") << "the receipt printer as the settings name it";
    EXPECT_EQ(spooler.jobs()[0].bytes, "8:00:00 AM 2  MARY             221.30\n\r");
}

TEST_F(AutoSalePrint, ShiftSlipListsEveryLogInAndOut)
{
    namespace f = field::Login;
    // Clears the table so that just the two visits below reach the slip.
    db::Database::fromAlias("TempData").emptyTable("Login");
    {
        // The inner block ends this table object before shiftSlipLines opens Login for itself.
        db::Table logins("TempData", "Login");
        logins.open();
        for (const auto& [user, in, out] : {std::tuple{"ANNA", "06:00:00 AM", "10:00:00 AM"},
                                            std::tuple{"MANAGER", "10:01:00 AM", ""}}) {
            logins.append();
            logins.fieldByName(f::Username).setAsString(user);
            logins.fieldByName(f::InDate).setAsString("2026/03/01");
            logins.fieldByName(f::InTime).setAsString(in);
            // The tuple holds C strings, so *out tests the first character: an empty log-out time
            // gives an empty log-out date too, as for someone still logged in.
            logins.fieldByName(f::OutDate).setAsString(*out ? "2026/03/01" : "");
            logins.fieldByName(f::OutTime).setAsString(out);
            logins.post();
        }
    }
    qem::settings::QemPosIniFile till;
    till.write(qem::settings::qempos::Main::ShiftNumber, 7);
    till.write(qem::settings::qempos::Company::Company, "DEMO FUELS");

    ASSERT_TRUE(frame.print(shiftSlipJob(), shiftSlipLines()));
    ASSERT_EQ(spooler.jobs().size(), 1u);
    // Start comes from ANNA, the first row, and Stop from MANAGER, the last, whose log-out is
    // empty. What remains of his Stop and Out lines is their fixed text and separating spaces.
    EXPECT_EQ(spooler.jobs()[0].bytes,
              written({"  ", "  ", "SHIFT NUMBER # 7", "  ", "DEMO FUELS", "  ", "Start : 2026/03/01   06:00:00 AM",
                       "Stop  :    ", kRule, "In  - ANNA  2026/03/01  06:00:00 AM",
                       "Out - ANNA  2026/03/01  10:00:00 AM", kRule, "In  - MANAGER  2026/03/01  10:01:00 AM",
                       "Out - MANAGER    ", kRule}));
}

}  // namespace
}  // namespace qem::till::core::autosale::testing
