// Fields read as text, as the printed reports show them.

#include "platform/fieldtext/fieldtext.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::fieldtext {
namespace {

// One record holds all the fields, so a single pass checks a date, a time, a fraction, a whole
// number, a logical and a blank.
TEST(FieldText, FieldsReadAsTextInTheRegionalFormats)
{
    // The regional settings are pinned to a default-constructed set for this scope, because the
    // date and time texts expected below depend on them.
    const text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    const testing::station::TempStation station;
    db::Database folder = db::Database::at(db::Location(station.root()));
    folder.createTable({"Sample",
                        1,
                        {{"Day", db::FieldKind::Date},
                         {"At", db::FieldKind::Time},
                         {"Number", db::FieldKind::Number},
                         {"Count", db::FieldKind::Long},
                         {"Open", db::FieldKind::Logical},
                         {"Name", db::FieldKind::Alpha, 10}},
                        {},
                        {}});
    db::Table sample(folder, "Sample");
    sample.open();
    sample.append();
    // The date goes in with dashes and the time on a 24-hour clock. Both are expected back in
    // another form, so text passed through unformatted would fail the test.
    sample.fieldByName("Day").setAsString("2026-03-01");
    sample.fieldByName("At").setAsString("14:05:09");
    sample.fieldByName("Number").setAsFloat(12.5);
    sample.fieldByName("Count").setAsInteger(3);
    sample.fieldByName("Open").setAsBoolean(true);
    sample.post();

    EXPECT_EQ(fieldText(sample.fieldByName("Day")), "2026/03/01");
    EXPECT_EQ(fieldText(sample.fieldByName("At")), "02:05:09 PM");
    EXPECT_EQ(fieldText(sample.fieldByName("Number")), "12.5");
    EXPECT_EQ(fieldText(sample.fieldByName("Count")), "3");
    EXPECT_EQ(fieldText(sample.fieldByName("Open")), "True");
    // Name is never set on the appended record, so this is the blank field.
    EXPECT_EQ(fieldText(sample.fieldByName("Name")), "");
}

}  // namespace
}  // namespace qem::fieldtext
