/*
 * Exercises the company window's logic without the window, on a copy of the demo station. Field
 * edits go to the Company row through writeCompanyField and are read back with readCompanyFields
 * or readCompany; switches and entries go through CompanySettings to MivoBack.Ini, and some of
 * them also change the session. The drop denominations are read and written as one whole grid.
 * Refused input must give a message and leave the stored value as it was.
 */
#include "backoffice/core/company.h"
#include "backoffice/core/companyfields.h"
#include "backoffice/core/companysettings.h"
#include "backoffice/core/dropdenominations.h"
#include "common/settings/mivobackini.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
namespace k = settings::mivoback::Main;

class CompanyWindowTest : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    // The main till's shift close writing its field of the same row.
    static void tillWritesShiftNumber(double shift)
    {
        // Goes to the table directly, not through writeCompanyField, so that the change comes from
        // outside the code under test. The row to edit comes from the demo copy.
        db::Table company("PermData", "Company");
        company.open();
        company.edit();
        company.fieldByName(field::Company::ShiftNumber).setAsFloat(shift);
        company.post();
        company.close();
    }

    // Gives the stored text instead of a bool, so that the tests see the exact "1" or "0" in the
    // file.
    static std::string iniText(const settings::MivoBackKey<bool>& key) { return settings::MivoBackIniFile().text(key); }

    BackOfficeSession session;
    // Built from session, so it must stay declared after it.
    CompanySettings settings{session};
};

TEST_F(CompanyWindowTest, EachFieldEditStoresThatFieldAloneAndKeepsWhatATillWroteMeanwhile)
{
    struct Case {
        CompanyField field;
        std::string typed;
        std::string stored;
    };
    // DebtorInvoice comes twice on purpose: 88.5 is stored first, so that the empty text after it
    // has a value to clear.
    const Case cases[] = {
        {CompanyField::Name, "Hilltop Fuels", "Hilltop Fuels"},
        {CompanyField::SAdress1, "12 Main Road", "12 Main Road"},
        {CompanyField::SAdress3, "Eastbury", "Eastbury"},
        {CompanyField::SCode, "7441", "7441"},
        {CompanyField::BAdress2, "PO Box 77", "PO Box 77"},
        {CompanyField::BCode, "7440", "7440"},
        {CompanyField::TelNumber, "021 555 0101", "021 555 0101"},
        {CompanyField::FaxNumber, "", ""},
        {CompanyField::VatNo, "4120199876", "4120199876"},
        {CompanyField::VAT, "15", "15"},
        {CompanyField::InvoiceNumber, "1205", "1205"},
        {CompanyField::DebtorInvoice, "88.5", "88.5"},
        {CompanyField::DebtorInvoice, "", ""},
    };
    // Raised before each case, so the first till write is 301. As every value is new, an edit that
    // put back an older row would show up as a wrong shift number.
    double shift = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(companyFieldName(c.field)) + " <- '" + c.typed + "'");
        CompanyFieldTexts expected = readCompanyFields();
        // The expected texts are the row as it was with this one field replaced, so the comparison
        // also catches a change to a neighbouring field. The enum's value is the index into the
        // texts.
        expected[static_cast<std::size_t>(c.field)] = c.stored;
        tillWritesShiftNumber(++shift);

        EXPECT_EQ(writeCompanyField(c.field, c.typed), std::nullopt);

        EXPECT_EQ(readCompanyFields(), expected);
        EXPECT_EQ(readCompany().ShiftNumber, shift);
    }
}

TEST_F(CompanyWindowTest, PeriodTakesZeroToTwelveAndRefusesTheRestWritingNothing)
{
    // 7 stands last because the refusals below expect to find it still stored.
    for (const std::string typed : {"0", "12", "7"}) {
        EXPECT_EQ(writeCompanyField(CompanyField::Period, typed), std::nullopt) << typed;
        EXPECT_EQ(readCompany().Period, std::stoi(typed));
    }
    for (const std::string typed : {"13", "-1", "x"}) {
        EXPECT_TRUE(writeCompanyField(CompanyField::Period, typed).has_value()) << typed;
        EXPECT_EQ(readCompany().Period, 7) << typed;
    }
    EXPECT_EQ(writeCompanyField(CompanyField::Period, "13"), "The period must be a number from 0 to 12.");
    // Read beforehand, so that the test does not depend on the rate in the demo data.
    const auto vat = readCompany().VAT;
    EXPECT_EQ(writeCompanyField(CompanyField::VAT, "15%"), "'15%' is not a valid number.");
    EXPECT_EQ(readCompany().VAT, vat);
}

TEST_F(CompanyWindowTest, TheSwitchesWriteTheirKeysAndPrintCurrentAlsoTheStatementFlag)
{
    // The flag must start as true; otherwise switching PrintCurrent off would prove nothing about
    // the session.
    EXPECT_TRUE(session.PrintAgeOnStatements);
    settings.setSwitch(CompanySwitch::Protect, true);
    settings.setSwitch(CompanySwitch::DeleteLockFiles, true);
    settings.setSwitch(CompanySwitch::DeleteIndexFiles, true);
    settings.setSwitch(CompanySwitch::PrintCurrent, false);

    EXPECT_EQ(iniText(k::Protect), "1");
    EXPECT_EQ(iniText(k::Delete), "1");
    EXPECT_EQ(iniText(k::DeleteIndex), "1");
    EXPECT_EQ(iniText(k::PrintCurrent), "0");
    EXPECT_FALSE(session.PrintAgeOnStatements);

    settings.setSwitch(CompanySwitch::Protect, false);
    settings.setSwitch(CompanySwitch::PrintCurrent, true);
    EXPECT_EQ(iniText(k::Protect), "0");
    EXPECT_FALSE(settings.isOn(CompanySwitch::Protect));
    // Still on from above: turning Protect off must not touch the other switches.
    EXPECT_TRUE(settings.isOn(CompanySwitch::DeleteLockFiles));
    EXPECT_TRUE(session.PrintAgeOnStatements);
}

TEST_F(CompanyWindowTest, AMissingSettingsFileShowsTheStatementAdvancesAsOneThreeAndTwentyFive)
{
    std::filesystem::remove(station.path("MivoBack.Ini"));

    // The three advances have their own defaults for display, while the other entries show an
    // absent key as empty text.
    EXPECT_EQ(settings.entryText(CompanyEntry::StatementTop), "1");
    EXPECT_EQ(settings.entryText(CompanyEntry::StatementBottom), "3");
    EXPECT_EQ(settings.entryText(CompanyEntry::StatementPage2), "25");
    EXPECT_EQ(settings.entryText(CompanyEntry::NumberFc), "");
    EXPECT_EQ(settings.entryText(CompanyEntry::State1), "");
    EXPECT_FALSE(settings.isOn(CompanySwitch::Protect));
    // The start reads what is missing as 0.
    EXPECT_EQ(settings::MivoBackIniFile().read(k::StatementTopLineAdvance), 0);
}

TEST_F(CompanyWindowTest, EntriesWriteTheirKeysAndNumberKeysTakeWholeNumbersOnly)
{
    EXPECT_EQ(settings.setEntry(CompanyEntry::NumberPos, "3"), std::nullopt);
    EXPECT_EQ(settings.setEntry(CompanyEntry::StatementPage2, "30"), std::nullopt);
    EXPECT_EQ(settings.setEntry(CompanyEntry::State1, "Thank you for your support"), std::nullopt);
    // Unlike the empty text on the next line, which is accepted, a word is refused with a message.
    // Neither leaves a key in the file, as the two contains checks below show.
    EXPECT_EQ(settings.setEntry(CompanyEntry::StatementTop, "two"), "'two' is not a whole number.");
    EXPECT_EQ(settings.setEntry(CompanyEntry::StatementBottom, ""), std::nullopt);

    const settings::MivoBackIniFile ini;
    EXPECT_EQ(ini.read(k::NumberPos), 3);
    EXPECT_EQ(ini.read(k::Statement2dePageLineAdvance), 30);
    EXPECT_EQ(ini.read(k::State1), "Thank you for your support");
    EXPECT_FALSE(ini.contains(k::StatementTopLineAdvance));
    EXPECT_FALSE(ini.contains(k::StatementBottumLineAdvance));
    EXPECT_EQ(settings.entryText(CompanyEntry::NumberPos), "3");

    settings.setCompanyName("Hilltop");
    settings.setCustomStatementLine("Open 24 hours");
    // The ini object was made before this write and still sees it, so its reads are not a snapshot
    // from its construction.
    EXPECT_EQ(ini.read(k::Company), "Hilltop");
    EXPECT_EQ(session.CustomStatementLine, "Open 24 hours");
}

TEST_F(CompanyWindowTest, ANewSiteHasTheDefaultDenominationsAndTheGridIsWrittenWhole)
{
    std::filesystem::remove(station.path("MivoBack.Ini"));
    DropDenominations drop = readDropDenominations();
    // Both rows have ten places, and the unused ones at the end are empty texts.
    EXPECT_THAT(drop.coins, ElementsAre(".01", ".02", ".05", ".10", ".20", ".50", "1", "2", "5", ""));
    EXPECT_THAT(drop.notes, ElementsAre("10", "20", "50", "100", "200", "", "", "", "", ""));
    EXPECT_FALSE(drop.includeDrops);

    // Fills the last free coin place and the first free note place and empties a used one, so the
    // round trip covers gaps at either end.
    drop.coins[9] = "10";
    drop.coins[0] = "";
    drop.notes[5] = "500";
    drop.includeDrops = true;
    writeDropDenominations(drop);

    EXPECT_EQ(readDropDenominations(), drop);
    const settings::MivoBackIniFile ini;
    // An absent key would give the fallback "missing". The empty result shows that empty places
    // are written too, which keeps a cleared default from coming back at the next read.
    EXPECT_EQ(ini.text(settings::mivoback::Drop::Type1C, "missing"), "");
    EXPECT_EQ(ini.text(settings::mivoback::Drop::Type10N, "missing"), "");
}

}  // namespace
}  // namespace qem::backoffice::core
