/*
 * Runs child processes against one folder to check how writers in separate processes share it:
 * rows appended by two at once must all be kept, and a writer that waits too long must get Busy
 * and be able to post the same row later. Each child opens the folder by its location instead of
 * using the parent's Database.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"
#include "testing/process/childprocess.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qem::db::testing {
namespace {

using Processes = DbTest;

using qem::testing::process::ChildProcess;

TEST_P(Processes, TwoProcessesAppendingToOneTableLoseNoRow) {
    Database db = folder("TempData");
    db.createTable(logLayout());
    db.tableNames();  // the parent holds the folder attached while the children write
    constexpr int kRows = 60;
    const auto writer = [&](const char* who) {
        return ChildProcess([&, who] {
            Table t(Database::at(db.location()), "SunTemp");
            t.open();
            for (int i = 0; i < kRows; ++i) {
                t.append();
                t.fieldByName("Attendant").setAsString(who);
                t.fieldByName("Totals").setAsInteger(i);
                t.post();
            }
        });
    };
    ChildProcess a = writer("A");
    // Both writers are started before either is waited for, so that their appends can overlap.
    ChildProcess b = writer("B");
    EXPECT_TRUE(a.succeeded());
    EXPECT_TRUE(b.succeeded());
    Table t(db, "SunTemp");
    t.open();
    EXPECT_EQ(t.recordCount(), 2 * kRows);
    // Totals holds money, so the integer 59 of the last row is stored as 590000 units.
    EXPECT_TRUE(t.locate("Attendant;Totals", {"A", MoneyUnits{(kRows - 1) * 10000}}));
    EXPECT_TRUE(t.locate("Attendant;Totals", {"B", MoneyUnits{(kRows - 1) * 10000}}));
}

TEST_P(Processes, AWriterHeldUpPastTheBoundGetsBusyAndWritesNothing) {
    Database db = folder("TempData");
    db.createTable(logLayout());
    // Two pipes fix the order: the child sends a byte on locked once its transaction is open, then
    // waits on release, so the parent's first post meets a held lock.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    ChildProcess holder([&] {
        Database own = Database::at(db.location());
        Transaction work({own});
        char byte = 1;
        if (::write(locked[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) throw std::runtime_error("pipe");
    });
    char byte = 0;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);
    const auto previous = busyTimeout();
    setBusyTimeout(std::chrono::milliseconds(50));
    Table t(db, "SunTemp");
    t.open();
    t.append();
    t.fieldByName("Attendant").setAsString("Amy");
    EXPECT_THROW(t.post(), Busy);
    // The failed post leaves the cursor in insert state with its values, which lets the later post
    // store the same row.
    EXPECT_EQ(t.state(), DatasetState::Insert);
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    // The child must be finished, and its transaction with it, before the second post.
    EXPECT_TRUE(holder.succeeded());
    setBusyTimeout(previous);
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
    for (int fd : {locked[0], locked[1], release[0], release[1]}) ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Backends, Processes, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
