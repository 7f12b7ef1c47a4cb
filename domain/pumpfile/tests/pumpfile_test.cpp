/*
 * Checks pump files through the real file text: tests write a file and read it through PumpFile,
 * or change it through PumpFile and compare the bytes left behind. One full sample text and the
 * state built to match it serve the load, save and reset tests. The rest cover defaults, damaged
 * values, other writers, and changes that must land together. Each test names its own pump number,
 * which picks the file it works on.
 */
#include "domain/pumpfile/pumpfile.h"

#include "platform/ini/inifile.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace qem::domain::pumpfile {
namespace {

namespace k = pumpkeys;

// A pump file as the drivers and the configuration program leave it, every key spelt as they
// spell it, in the order a fresh file is written.
constexpr const char* handWrittenFile =
    "[Main]\r\n"
    "Status=Money\r\n"
    "IdleToDisp=1\r\n"
    "IdleToSale=1\r\n"
    "Hose=2\r\n"
    "HoseRaised=2\r\n"
    "ForceSale=1\r\n"
    "TagNumber=0A1B2C3D4E5F\r\n"
    "Disabled=1\r\n"
    "DisableHose1=0\r\n"
    "DisableHose2=1\r\n"
    "DisableHose3=0\r\n"
    "DisableHose4=1\r\n"
    "PumpType=200\r\n"
    "Pump=3\r\n"
    "Call=4\r\n"
    "SaleLoop=5\r\n"
    "\r\n"
    "[Sale]\r\n"
    "Money=250.75\r\n"
    "Liter=20.457\r\n"
    "PPL=12.2577\r\n"
    "LiterTote=123456.78\r\n"
    "Attendant=THABO\r\n"
    "SaleOK=0\r\n"
    "One=1\r\n"
    "Two=1\r\n"
    "Three=0\r\n"
    "Four=1\r\n"
    "Five=0\r\n"
    "Six=0\r\n"
    "Seven=1\r\n"
    "Mechanical1=1000.5\r\n"
    "Mechanical2=2000.5\r\n"
    "Mechanical3=3000.5\r\n"
    "Mechanical4=4000.5\r\n"
    "Electronic1=1100.25\r\n"
    "Electronic2=2200.25\r\n"
    "Electronic3=3300.25\r\n"
    "Electronic4=4400.25\r\n"
    "\r\n"
    "[Debtor]\r\n"
    "AccNum=ACC001\r\n"
    "AccName=Karoo Haulage\r\n"
    "VechNum=CA 123-456\r\n"
    "Debtor=1\r\n"
    "FleetNum=F17\r\n"
    "Driver=Piet\r\n"
    "DriverNum=D9\r\n"
    "OrderNum=ORD77\r\n"
    "OdoMeter=120345\r\n"
    "\r\n"
    "[Totes]\r\n"
    "Hose1=555.5\r\n"
    "Hose1Call=10.1\r\n"
    "Hose2Call=20.1\r\n"
    "Hose3Call=30.1\r\n"
    "Hose4Call=40.1\r\n"
    "Hose1Init=10.2\r\n"
    "Hose2Init=20.2\r\n"
    "Hose3Init=30.2\r\n"
    "Hose4Init=40.2\r\n"
    "Hose1Sale=10.3\r\n"
    "Hose2Sale=20.3\r\n"
    "Hose3Sale=30.3\r\n"
    "Hose4Sale=40.3\r\n"
    "\r\n"
    "[Prot]\r\n"
    "TokSlow=14\r\n"
    "\r\n"
    "[Bulk]\r\n"
    "Enable=1\r\n"
    "\r\n"
    "[Mod87]\r\n"
    "Enable=0\r\n"
    "\r\n"
    "[Gilbarco]\r\n"
    "New=1\r\n";

// The same values as handWrittenFile, built by hand so that loading and saving are checked against
// something neither of them produced. Flags that are 0 in the text, such as DisableHose1, step
// Three and Mod87, are left at their default of false. A value changed in one of the two has to be
// changed in the other.
PumpFileState handWrittenState()
{
    PumpFileState s;
    s.Main.Status = "Money";
    s.Main.IdleToDisp = true;
    s.Main.IdleToSale = true;
    s.Main.Hose = 2;
    s.Main.HoseRaised = 2;
    s.Main.ForceSale = true;
    s.Main.TagNumber = "0A1B2C3D4E5F";
    s.Main.Disabled = true;
    s.Main.DisableHose[2] = true;
    s.Main.DisableHose[4] = true;
    s.Main.PumpType = 200;
    s.Main.Pump = 3;
    s.Main.Call = 4;
    s.Main.SaleLoop = 5;
    // Raw amounts count ten-thousandths: 250.75 is 2507500, and the 12.2577 of PPL below is
    // 122577.
    s.Sale.Money = text::Currency::fromRaw(2507500);
    s.Sale.Liter = 20.457;
    s.Sale.PPL = text::Currency::fromRaw(122577);
    s.Sale.LiterTote = 123456.78;
    s.Sale.Attendant = "THABO";
    s.Sale.SaleOK = false;
    for (int step : {1, 2, 4, 7})
        s.Sale.Step[step] = true;
    // Written out as literals, because the comparison of doubles is exact and a sum such as 30 +
    // 0.1 need not round to the same double as the text "30.1".
    const double call[] = {10.1, 20.1, 30.1, 40.1};
    const double init[] = {10.2, 20.2, 30.2, 40.2};
    const double sale[] = {10.3, 20.3, 30.3, 40.3};
    for (int hose = 1; hose <= 4; ++hose) {
        // Hose 2 gives 2000.5 here and 2200.25 below; halves and quarters are exact in binary, so
        // these can be computed.
        s.Sale.Mechanical[hose] = hose * 1000 + 0.5;
        s.Sale.Electronic[hose] = hose * 1100 + 0.25;
        s.Totes.HoseCall[hose] = call[hose - 1];
        s.Totes.HoseInit[hose] = init[hose - 1];
        s.Totes.HoseSale[hose] = sale[hose - 1];
    }
    // Filled by position, so the order must follow the members of DebtorSection; two texts swapped
    // there would still compile.
    s.Debtor = {"ACC001", "Karoo Haulage", "CA 123-456", true, "F17", "Piet", "D9", "ORD77", "120345"};
    s.Totes.Hose1 = 555.5;
    s.Prot.TokSlow = "14";
    s.Bulk.Enable = true;
    s.Gilbarco.New = true;
    return s;
}

// Supplies the `station` through which the tests place and read files in the Windows folder.
class PumpFileTest : public qem::testing::station::StationTest {};

TEST_F(PumpFileTest, NamedPumpNumberDotIniInTheWindowsFolderWithoutPadding)
{
    EXPECT_EQ(PumpFile::fileName(7), "Pump7.Ini");
    EXPECT_EQ(PumpFile::fileName(12), "Pump12.Ini");
    // There is no Pump12.Ini before this, so the write also has to create the file.
    PumpFile(12).write(k::Status, "Idle");
    EXPECT_TRUE(std::filesystem::exists(station.path("C:\\Windows\\Pump12.Ini")));
    // A bare file name and the full Windows path used above must lead to the same place.
    EXPECT_EQ(PumpFile(12).path(), station.path("Pump12.Ini"));
}

TEST_F(PumpFileTest, PumpsOutsideOneToThirtyTwoHaveNoFile)
{
    // The constructor itself refuses the number, before any file is touched. 0 and 33 lie just
    // outside the range and 32 is its last valid number.
    EXPECT_THROW(PumpFile(0), std::out_of_range);
    EXPECT_THROW(PumpFile(33), std::out_of_range);
    EXPECT_NO_THROW(PumpFile(32));
}

TEST_F(PumpFileTest, ReadsAHandWrittenFileKeyByKey)
{
    // Every key in the sample differs from its default or stands beside a neighbour that does, so
    // a member tied to the wrong key is likely to show up as a difference.
    station.writeFile("Pump3.Ini", handWrittenFile);
    EXPECT_EQ(PumpFile(3).load(), handWrittenState());
}

// Saving what was loaded reproduces the shared file byte for byte: same sections, same key
// spellings, same order, same value texts.
TEST_F(PumpFileTest, SavingAFullStateWritesTheSharedLayout)
{
    // The state says Pump=3 but is saved through pump 5: the constructor's number picks the file,
    // and the Pump value is stored as it is.
    PumpFile(5).save(handWrittenState());
    EXPECT_EQ(station.readFile("Pump5.Ini"), handWrittenFile);
    EXPECT_EQ(PumpFile(5).load(), handWrittenState());
}

TEST_F(PumpFileTest, MissingFileReadsAsAnIdlePumpWithNoPendingSale)
{
    // Loading must not create the file either, which the last check of this test confirms.
    const PumpFileState state = PumpFile(4).load();
    EXPECT_EQ(state, PumpFileState());
    EXPECT_FALSE(state.Main.IdleToDisp);
    EXPECT_TRUE(state.Sale.SaleOK);
    EXPECT_EQ(state.Main.Hose, 0);
    EXPECT_EQ(state.Main.Status, "");
    EXPECT_FALSE(state.Prot.TokSlow.has_value());
    EXPECT_FALSE(std::filesystem::exists(PumpFile(4).path()));
}

TEST_F(PumpFileTest, MissingKeysKeepTheirDefaultsBesideThosePresent)
{
    // Hose and step Two are given while their neighbours are absent, so a default must apply key
    // by key and not only when a whole section or file is missing.
    station.writeFile("Pump1.Ini", "[Main]\r\nHose=3\r\n[Sale]\r\nTwo=1\r\n");
    PumpFileState expected;
    expected.Main.Hose = 3;
    expected.Sale.Step[2] = true;
    EXPECT_EQ(PumpFile(1).load(), expected);
}

TEST_F(PumpFileTest, SectionsAndKeysMatchWithoutRegardToCaseAndKeepTheFilesSpelling)
{
    // Each section and key is spelt in a different case from its PumpKey, and "sEvEn" must still
    // be found as step 7.
    station.writeFile("Pump2.Ini", "[MAIN]\r\nidletodisp=1\r\nHOSE=4\r\n[sale]\r\nmoney=9.99\r\nsEvEn=1\r\n"
                                   "[mod87]\r\nENABLE=1\r\n");
    PumpFile file(2);
    const PumpFileState state = file.load();
    EXPECT_TRUE(state.Main.IdleToDisp);
    EXPECT_EQ(state.Main.Hose, 4);
    EXPECT_EQ(state.Sale.Money, text::Currency::fromRaw(99900));
    EXPECT_TRUE(state.Sale.Step[7]);
    EXPECT_TRUE(state.Mod87.Enable);
    EXPECT_TRUE(file.read(k::Step(7)));

    // Only the value after HOSE= changes. A second line spelt "Hose", or a section rewritten as
    // [Main], would break the byte comparison below.
    file.write(k::Hose, 1);
    EXPECT_EQ(station.readFile("Pump2.Ini"),
              "[MAIN]\r\nidletodisp=1\r\nHOSE=1\r\n[sale]\r\nmoney=9.99\r\nsEvEn=1\r\n[mod87]\r\nENABLE=1\r\n");
}

// A damaged value must not stop a poll or the start-up: it reads as the default.
TEST_F(PumpFileTest, MalformedValuesReadAsTheDefaultWithoutThrowing)
{
    // Each value fails in its own way: a word for a flag, trailing letters after a number, a
    // currency sign, a decimal comma, an amount too large for Currency and an empty text.
    // SaleOK=False matters most: it is no integer, so it reads as the default true and not as
    // false.
    station.writeFile("Pump6.Ini", "[Main]\r\nIdleToDisp=yes\r\nHose=two\r\nPumpType=200x\r\n"
                                   "[Sale]\r\nMoney=R12.50\r\nLiter=12,5\r\nPPL=1e300\r\nSaleOK=False\r\nOne=\r\n");
    PumpFileState state;
    ASSERT_NO_THROW(state = PumpFile(6).load());
    EXPECT_EQ(state, PumpFileState());

    const PumpFile file(6);
    // Hose and IdleToDisp are given defaults unlike those of PumpFileState, which shows that the
    // caller's own default is used for a damaged value.
    EXPECT_EQ(file.read(k::Hose, 1), 1);
    EXPECT_EQ(file.read(k::IdleToDisp, true), true);
    EXPECT_EQ(file.read(k::Money), text::Currency());
}

// Readers differ in their defaults (the AGW driver takes a missing IdleToDisp as set, the Tokheim
// drivers a missing TokSlow as "14" or "70"); a present value wins over any default.
TEST_F(PumpFileTest, EachReaderGivesItsOwnDefault)
{
    // There is no Pump8.Ini yet, so all three reads give the default passed in.
    const PumpFile file(8);
    EXPECT_TRUE(file.read(k::IdleToDisp, true));
    EXPECT_EQ(file.read(k::TokSlow, "70"), "70");
    EXPECT_EQ(file.read(k::Hose, 1), 1);

    // Zeros are written on purpose: a 0 in the file is a value like any other and must not be
    // taken for a missing one.
    station.writeFile("Pump8.Ini", "[Main]\r\nIdleToDisp=0\r\nHose=0\r\n[Prot]\r\nTokSlow=14\r\n");
    EXPECT_FALSE(file.read(k::IdleToDisp, true));
    EXPECT_EQ(file.read(k::TokSlow, "70"), "14");
    EXPECT_EQ(file.read(k::Hose, 1), 0);
}

TEST_F(PumpFileTest, EveryReadSeesWhatAnotherWriterLeftSinceTheLast)
{
    // The same PumpFile object is used before and after the change, so a value kept from the first
    // read would fail the test.
    const PumpFile file(9);
    EXPECT_EQ(file.read(k::Status), "");
    // Writes through IniFile, past the PumpFile object, as another program would.
    ini::IniFile("Pump9.Ini").writeString("Main", "Status", "Call");
    EXPECT_EQ(file.read(k::Status), "Call");
}

TEST_F(PumpFileTest, StoringTheSaleReadWritesItsDataAndStepOneTogether)
{
    // The sale's keys are absent at first and join the end of [Sale] in the order they are set,
    // with One last. The lines already there, SaleOK=0 among them, must stay as they are. Raw
    // 1500000 is written as "150" and 146341 as "14.6341", without trailing zeros.
    station.writeFile("Pump1.Ini", "[Main]\r\nIdleToDisp=1\r\nHose=1\r\n[Sale]\r\nSaleOK=0\r\n");
    PumpFile(1).storeSaleData(text::Currency::fromRaw(1500000), 10.25, text::Currency::fromRaw(146341));
    EXPECT_EQ(station.readFile("Pump1.Ini"),
              "[Main]\r\nIdleToDisp=1\r\nHose=1\r\n[Sale]\r\nSaleOK=0\r\nMoney=150\r\nLiter=10.25\r\n"
              "PPL=14.6341\r\nOne=1\r\n");
}

// Values set together land together or not at all: a value that cannot be stored leaves the
// file as it was.
TEST_F(PumpFileTest, ChangesThatCannotAllBeWrittenLeaveTheFileUntouched)
{
    // The first change is valid and the second holds a line break, which a one-line value cannot
    // carry. Two must still be 0 afterwards: had the values been written one by one, it would
    // already be 1.
    station.writeFile("Pump1.Ini", "[Sale]\r\nTwo=0\r\n");
    PumpFile file(1);
    EXPECT_THROW(file.apply(PumpFileChanges().set(k::Step(2), true).set(k::Attendant, "A\r\nB")), ini::IniError);
    EXPECT_EQ(station.readFile("Pump1.Ini"), "[Sale]\r\nTwo=0\r\n");
}

// The reset writes its keys in the order the other programs have always found them in a new file.
TEST_F(PumpFileTest, ResetAfterSaleWritesTheIdleStateInItsOrder)
{
    // Starting without a file shows the full set of keys the reset writes. Hose1Call becomes 0
    // because there is no Hose1Sale to take it from. This order is not that of
    // forEachPumpFileValue, so the two layouts are checked separately.
    PumpFile(4).resetAfterSale();
    EXPECT_EQ(station.readFile("Pump4.Ini"),
              "[Main]\r\nIdleToDisp=0\r\nHoseRaised=0\r\nHose=0\r\nForceSale=0\r\nStatus=Idle\r\nTagNumber=\r\n"
              "\r\n"
              "[Sale]\r\nSaleOK=1\r\nMoney=0\r\nLiter=0\r\nPPL=0\r\n"
              "One=0\r\nTwo=0\r\nThree=0\r\nFour=0\r\nFive=0\r\nSix=0\r\nSeven=0\r\nAttendant=\r\n"
              "\r\n"
              "[Totes]\r\nHose1Call=0\r\n"
              "\r\n"
              "[Debtor]\r\nDebtor=0\r\nDriver=\r\nDriverNum=\r\nAccNum=\r\nAccName=\r\nVechNum=\r\nFleetNum=\r\n"
              "OrderNum=\r\nOdoMeter=\r\n");
}

// Starts from a file with every value filled in and lists only what the reset may change. Whatever
// is not named below, such as LiterTote, the Mechanical and Electronic readings, PumpType and
// IdleToSale, must come through unchanged, and a key cleared by mistake makes the states differ.
TEST_F(PumpFileTest, ResetAfterSaleClearsTheSaleAndKeepsConfigurationAndTotalisers)
{
    station.writeFile("Pump3.Ini", handWrittenFile);
    PumpFile(3).resetAfterSale();

    PumpFileState expected = handWrittenState();
    expected.Main.IdleToDisp = false;
    expected.Main.HoseRaised = 0;
    expected.Main.Hose = 0;
    expected.Main.ForceSale = false;
    expected.Main.Status = "Idle";
    expected.Main.TagNumber = "";
    expected.Sale.SaleOK = true;
    expected.Sale.Money = text::Currency();
    expected.Sale.Liter = 0.0;
    expected.Sale.PPL = text::Currency();
    expected.Sale.Step.fill(false);
    expected.Sale.Attendant = "";
    // The call total moves from 10.1 to 10.3, the sale total of hose 1; hoses 2 to 4 keep theirs.
    expected.Totes.HoseCall[1] = expected.Totes.HoseSale[1];
    // Clears the whole section at once, the Debtor flag included.
    expected.Debtor = {};
    EXPECT_EQ(PumpFile(3).load(), expected);
}

}  // namespace
}  // namespace qem::domain::pumpfile
