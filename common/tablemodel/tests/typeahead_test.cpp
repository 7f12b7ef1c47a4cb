// The pick list's incremental search: letters typed move to the nearest row of the search
// column, without regard to case; blanks and digits only where the search takes them; Backspace
// takes a character off.

#include "common/tablemodel/typeahead.h"

#include "common/tablemodel/tests/receiptrows.h"
#include "platform/db/table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qem::tablemodel::testing {
namespace {

class TypeAheadTest : public ReceiptStation {
protected:
    static constexpr int attendantColumn = 1;

    TypeAheadTest()
    {
        addReceipts({{"1", "Anne", ""}, {"2", "CAROL", ""}, {"3", "colin", ""}, {"4", "DAVE", ""}});
        db::Table repRec("TempData", "RepRec");
        repRec.open();
        rows.load(repRec);
    }

    TableModel rows{receiptColumns()};
};

TEST_F(TypeAheadTest, TypedLettersMoveToTheNearestRowOfTheSearchColumn)
{
    TypeAhead search;
    struct Step {
        char key;  // '\b' is Backspace
        const char* text;
        const char* row;
        const char* rule;
    };
    const Step steps[] = {
        {'C', "c", "CAROL", "the first at or after the letters, without regard to case"},
        {'o', "co", "colin", ""},
        {'\b', "c", "CAROL", "Backspace takes the last letter off"},
        {'3', "c", "CAROL", "digits add nothing"},
        {'\b', "", "Anne", "no letters: the first row"},
        {'\b', "", "Anne", "nothing left to take off"},
        {'z', "z", "DAVE", "past every row: the last"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rule);
        step.key == '\b' ? search.backspace() : search.type(step.key);
        EXPECT_EQ(search.text(), step.text);
        EXPECT_EQ(rows.text(nearestRow(rows, attendantColumn, search.text()), attendantColumn), step.row);
    }
}

TEST(TypeAhead, EachSearchTakesItsOwnKeys)
{
    struct Case {
        SearchKeys keys;
        const char* text;
    };
    const Case cases[] = {
        {{}, "coab"},
        {{.blanks = true}, "co ab"},
        {{.digits = true}, "co2ab"},
        {{.blanks = true, .digits = true}, "co 2ab"},
    };
    for (const Case& c : cases) {
        TypeAhead search(c.keys);
        // Punctuation and a letter outside ASCII add nothing anywhere.
        for (const char key : std::string_view("Co 2.-A\xe9" "b"))
            search.type(key);
        EXPECT_EQ(search.text(), c.text) << "blanks " << c.keys.blanks << ", digits " << c.keys.digits;
    }
}

TEST_F(TypeAheadTest, NoRowsGiveNoRow)
{
    rows.clear();
    EXPECT_EQ(nearestRow(rows, attendantColumn, "a"), -1);
}

}  // namespace
}  // namespace qem::tablemodel::testing
