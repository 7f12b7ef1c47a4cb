// The table a maintenance window stands on: it walks without leaving the rows, posts every
// change at once and cancels a change that fails.

#include "common/tablemodel/windowtable.h"

#include "common/tablemodel/tests/receiptrows.h"
#include "tables/fieldnames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qem::tablemodel::testing {
namespace {

namespace f = field::RepRec;

class WindowTableTest : public ReceiptStation {
protected:
    // Reads through the operators of WindowTable, so it needs an open table and gives the row the
    // window stands on.
    std::string attendant() { return window->fieldByName(f::Attendant).asString(); }

    WindowTable window{"TempData", "RepRec"};
};

TEST_F(WindowTableTest, WalkingStopsAtEitherEnd)
{
    addReceipts({{"1", "Anne", ""}, {"2", "Carol", ""}});
    window.open();
    EXPECT_EQ(attendant(), "Anne");
    EXPECT_FALSE(window.prior());
    // From row 1 of 2 the record number rises, which next() reports as true; at the second row it
    // stays put and the answer is false.
    EXPECT_TRUE(window.next());
    EXPECT_EQ(attendant(), "Carol");
    EXPECT_FALSE(window.next());
    EXPECT_EQ(attendant(), "Carol");
}

TEST_F(WindowTableTest, AChangeIsPostedAtOnceAndAFailedOneCancelled)
{
    addReceipts({{"1", "Anne", ""}});
    window.open();
    window.change([](db::Table& rows) { rows.fieldByName(f::Attendant).setAsString("Dave"); });
    // The exception comes after the edit has begun, so change() has to cancel "Eve" before passing
    // the failure on.
    EXPECT_THROW(window.change([](db::Table& rows) {
        rows.fieldByName(f::Attendant).setAsString("Eve");
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    window.close();

    // Opening again makes the check read what the table holds, not what the earlier cursor had in
    // memory.
    window.open();
    EXPECT_EQ(attendant(), "Dave") << "posted, and the failed change left nothing";
}

TEST_F(WindowTableTest, ClosedOrEmptyItHoldsNoRow)
{
    bool closed = false;
    EXPECT_FALSE(window.hasRow());
    EXPECT_THROW(*window, std::logic_error);
    window.open([&closed] { closed = true; });
    // The table is open here but has no receipts, so hasRow() is false for a second reason.
    EXPECT_FALSE(window.hasRow());
    // change() returns before it starts an edit, so the callback with FAIL() is not run.
    window.change([](db::Table&) { FAIL() << "no row to change"; });
    window.close();
    EXPECT_TRUE(closed) << "the hook runs when the table closes";
    EXPECT_FALSE(window.isOpen());
}

}  // namespace
}  // namespace qem::tablemodel::testing
