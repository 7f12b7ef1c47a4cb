/*
 * Sets up the till that the account window tests run on, with short ways to ring up fuel, change
 * the station's data and read back what was booked. The constructor clears the permanent debtor
 * transactions and names a receipt printer before a test body starts. The helpers open the tables
 * and the ini file anew at each call, so they see what the code under test has written rather than
 * a copy kept here.
 */
#include "till/accounts/debtors/tests/accountstation.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"

namespace qem::till::accounts::debtors::testing {

using db::moneyOf;
using db::moneyValue;
using core::sale::testing::money;

namespace {

core::settings::TillSettings shiftSeven()
{
    core::settings::TillSettings settings;
    settings.CurrentShift = 7;
    settings.ShiftNumberText = "7";
    return settings;
}

}  // namespace

// Members are built in the order the class declares them, so desk, declared last, gets settings,
// spooler and both recording vectors already constructed. Its two print callbacks hold this and
// append to those vectors.
AccountStation::AccountStation()
    : settings(shiftSeven()),
      desk{sale,
           payment,
           prompts,
           clock,
           spooler,
           cashDrawer,
           settings,
           3,
           [] { return 3; },
           [] { return std::string("MANAGER"); },
           [this](bool onDropPrinter) { lastReceiptPrints.push_back(onDropPrinter); },
           [this](const std::string& invoice) { reprints.push_back(invoice); }}
{
    // The demo's transactions of the period are not this till's doing.
    db::Database::fromAlias("PermData").emptyTable("DebTrans");
    spooler.addPrinter("Slip");
    writeSetting("Printers", "Receipt", "Slip");
    writeSetting("Company", "VAT", "4000000001");
    writeSetting("Company", "Telephone", "011 555 0100");
}

void AccountStation::addFuel(const std::string& grade, const char* litres, const char* amount, const char* ppl,
                             int pump)
{
    addFuelLine(pump, 1, litres, amount, ppl, "JOHN", grade);
    sale.CalCulateSales();
}

void AccountStation::setGradePrice(int number, const std::string& name, const char* price)
{
    namespace g = field::Grade;
    db::Table grades("ConfigData", "Grade");
    grades.open();
    // An existing grade is edited and an unknown one appended; the number is set just for the new
    // row, being the key looked up.
    if (grades.findKey({number})) {
        grades.edit();
    } else {
        grades.append();
        grades.fieldByName(g::Number).setAsInteger(number);
    }
    grades.fieldByName(g::GradeName).setValue(name);
    grades.fieldByName(g::Price1).setValue(moneyValue(money(price)));
    grades.post();
}

void AccountStation::writeSetting(const char* section, const char* key, const std::string& value)
{
    ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString(section, key, value);
}

std::string AccountStation::readSetting(const char* section, const char* key) const
{
    return ini::IniFile("C:\\QemPos\\QemPos.Ini").readString(section, key, "(absent)");
}

PayTypeTotal AccountStation::payTypeTotal(const std::string& description)
{
    namespace p = field::PayType;
    db::Table t("TempData", "PayType");
    t.open();
    // EXPECT, since ASSERT cannot leave a function that returns a value; after a miss the read
    // below still runs.
    EXPECT_TRUE(t.locate(p::Description, {db::Value::text(description)})) << description;
    return {moneyOf(t.fieldByName(p::Amount)), t.fieldByName(p::Count).asInteger()};
}

void AccountStation::setTag(const char* table, const db::Value& key, db::FieldName tagField, const std::string& tag)
{
    db::Table rows("PermData", table);
    rows.open();
    // A miss ends this helper but not the test that called it.
    ASSERT_TRUE(rows.findKey({key}));
    rows.edit();
    rows.fieldByName(tagField).setValue(tag);
    rows.post();
}

text::Currency AccountStation::runningTotalFC(double accNum)
{
    // The account must be on file, as the result is dereferenced at once.
    return domain::accounts::findDebtorAccount(accNum)->RunningTotalFC;
}

}  // namespace qem::till::accounts::debtors::testing
