// The whole close on a fixture shift: what it files, what it starts, and that a failure anywhere
// before its commit changes nothing.

#include "domain/shiftarchive/shiftfolder.h"
#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"
#include "tables/names.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/pacing/tests/steppacer.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/closejournal.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/closefixture.h"
#include "till/shift/close/tests/recordingclosescreen.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::shift::close {
namespace {

using namespace std::chrono_literals;
using testing::FixtureShift;
using testing::readStationState;
using testing::stateDifferences;
using testing::withoutReadings;

// Tests in this class run the close on the base fixture's station and then read tables, files and
// settings back, so they check what was stored rather than what the close reports about itself.
class ShiftCloseTest : public testing::ShiftCloseFixture {
protected:
    // Throws std::logic_error when the close is still suspended on return, so a test whose pacer
    // has to be stepped calls RunShiftEnd itself.
    CloseOutcome close() { return testing::closeAtOnce(services(), screen); }

    // Opens a new cursor per call, so the value comes from the table as it stands now. A missing
    // key is recorded as a failure and the read goes on, because the fatal ASSERT forms cannot be
    // used in a function that returns a value.
    static double fieldOf(const char* alias, const char* table, int key, db::FieldName field)
    {
        db::Table cursor(alias, table);
        cursor.open();
        EXPECT_TRUE(cursor.findKey({key}));
        return cursor.fieldByName(field).asFloat();
    }

    testing::RecordingCloseScreen screen;
};

TEST_F(ShiftCloseTest, TheClosedShiftIsFiledAndTheNextOneStartsEmpty)
{
    // Taken before the close because the close empties the TempData tables; afterwards this copy
    // is the only source for the rows the shift folder should hold.
    const auto before = readStationState();
    ASSERT_EQ(close(), CloseOutcome::Closed);
    const auto after = readStationState();

    // The folder holds the shift's tables as they stood, the cashier logged out.
    auto expected = before;
    // Row 0 of a table is its head row of field names, so a size of 2 means one log-in, found at
    // index 1. Its columns 3 to 5 take the log-out date, the time and the cleared logged-in flag.
    auto& login = expected.tables.at("TempData/Login");
    ASSERT_EQ(login.size(), 2U);
    login[1][3] = db::Value("2024/01/01");
    login[1][4] = db::Value("03:00:01 PM");
    login[1][5] = db::Value(false);
    int copied = 0;
    for (const auto& name : domain::shiftarchive::shiftFolderTables()) {
        // Table names are matched through sameName instead of being looked up by key. The
        // substr(9) drops "TempData/", which is nine characters long, so "TempData/SaleMast" is
        // compared with "Shift 1/SaleMast".
        for (const auto& [table, rows] : expected.tables)
            if (tables::sameName(table, "TempData/" + std::string(name))) {
                ++copied;
                EXPECT_EQ(after.tables.at("Shift 1/" + table.substr(9)), rows) << table;
            }
    }
    // Without this count the loop above would pass even if no name matched and nothing had been
    // compared.
    EXPECT_EQ(copied, 25);
    for (const char* table : {"SaleMast", "PumpSale", "Login"})
        EXPECT_EQ(after.tables.at("TempData/" + std::string(table)).size(), 1U) << table << " is empty";
    // Seven rows are the head row plus six pay types. A new table is therefore not an empty one
    // here, and its amounts must start at 0.
    const auto& payTypes = after.tables.at("TempData/PayType");
    EXPECT_EQ(payTypes.size(), 7U) << "the six fixed pay types";
    EXPECT_EQ(fieldOf("TempData", "PayType", 1, field::PayType::Amount), 0);

    EXPECT_EQ(after.shiftNumber, "2");
    EXPECT_EQ(settings.CurrentShift, 2);
    EXPECT_EQ(settings.ShiftCounter, 2);
    db::Table company("PermData", "Company");
    company.open();
    EXPECT_EQ(company.fieldByName(field::Company::ShiftNumber).asFloat(), 2.0);
    EXPECT_EQ(fieldOf("PermData", "Attend", 2, field::Attend::SaleTotal), 0) << "the attendants' shift totals are cleared";
    EXPECT_FALSE(closejournal::pending());

    const std::string trace = "07:00:01 AM  the shift's trace\r\n";
    EXPECT_EQ(after.files.at("C:\\QemPos\\Shifts\\1\\Sale.Log"), trace);
    EXPECT_EQ(after.files.at("C:\\QemPos\\Shifts\\1\\EOSError.Log"), trace);
    // An empty string stands for a file that exists without content; a missing file would be read
    // as no value and fail the comparison.
    EXPECT_EQ(after.files.at("C:\\QemPos\\TempData\\Sale.Log"), "");

    // A missing report becomes an empty string, so the checks below fail with a message instead of
    // throwing on an empty optional.
    const std::string report = after.files.at("C:\\QemPos\\Shifts\\1.Sft").value_or("");
    const std::string header = "  \r\nUnit Name  : FC  1 - A\r\n  \r\nSHIFT NUMBER # 1\r\n  \r\n"
                               "Cleared Shift Totals  \r\n  \r\nDemo Fuel Station\r\n  \r\n"
                               "Start : 2024/01/01   07:00:00 AM\r\nStop  : 2024/01/01   03:00:01 PM\r\n" +
                               std::string(40, '-') + "\r\nIn  - MANAGER  2024/01/01  07:00:00 AM\r\n"
                                                      "Out - MANAGER  2024/01/01  03:00:01 PM\r\n" +
                               std::string(40, '-') + "\r\n";
    EXPECT_EQ(report.substr(0, header.size()), header);
    // The search position moves up to each title it finds, so the titles must come after the
    // header and in this order. A title that is not found leaves the position alone, and the later
    // ones are still checked.
    std::size_t at = header.size();
    for (const char* title : {"TOTAL LITERS & MONEY PER GRADE", "TOTAL LITERS & MONEY PER PUMP",
                              "TOTALISERS PER LITRE MECHANICAL", "ELECTRONIC TOTALISERS", "THEORETICAL TANK INVENTORY"}) {
        const auto found = report.find(title, at);
        EXPECT_NE(found, std::string::npos) << title << " in its place";
        at = found == std::string::npos ? at : found;
    }
    // The 1.0 agrees with the fixture: the driver reads 5021.0 litres for pump 1, while the till's
    // own record in Totalise stands at 5020.0.
    EXPECT_NE(report.find("Pump / Hose  : 1 / 1    1.0\r\n"), std::string::npos) << report;
    EXPECT_EQ(screen.captions.back(), "Busy changing shift no : 2 .... Please Wait...  Increment Shift number ");
    EXPECT_LE(screen.overallPosition, screen.overallMaximum);
}

TEST_F(ShiftCloseTest, ASecondCloseUnderTheSameNumberAppendsItsPartToTheReport)
{
    ASSERT_EQ(close(), CloseOutcome::Closed);
    const std::string first = station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    // Puts the number back from 2 to 1, so that the second close reaches the same report file,
    // 1.Sft, again.
    settings.CurrentShift = 1;
    ASSERT_EQ(close(), CloseOutcome::Closed);
    const std::string both = station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    EXPECT_EQ(both.substr(0, first.size()), first);
    // The search starts where the first report ended, so a match can only lie in the part that was
    // added.
    EXPECT_NE(both.find("SHIFT NUMBER # 1", first.size()), std::string::npos);
}

TEST_F(ShiftCloseTest, AFailureAnywhereBeforeTheCommitChangesNothing)
{
    // The closing readings are written ahead of the transaction and survive a rollback, so they
    // are blanked on both sides of the comparison. One snapshot serves all seven rounds, because
    // every round has to leave the station as it found it.
    const auto before = withoutReadings(readStationState());
    for (const char* step : {"copy SaleMast", "verify PayType", "Creating New SaleMast Files...", "seed the pay types",
                             "clear the attendants' shift totals", "record the close", "commit"}) {
        SCOPED_TRACE(step);
        // Replaces the checkpoint for this round with one that throws when the named step is
        // reached. The step is captured by value, so the lambda does not depend on the loop
        // variable.
        checkpoint = [step](std::string_view reached) {
            if (reached == step)
                throw std::runtime_error("injected failure");
        };
        // The expected message is the fixed sentence, a line break and then the text of the
        // exception, so the cause has to reach the cashier unchanged.
        prompter.expectError("The shift could not be closed and stays open.\ninjected failure");
        EXPECT_EQ(close(), CloseOutcome::RolledBack);
        prompter.verify();
        // The list is compared with an empty one, rather than just tested for emptiness, so a
        // failure prints the differing rows.
        EXPECT_EQ(stateDifferences(before, withoutReadings(readStationState())), std::vector<std::string>{});
        EXPECT_FALSE(host->polling().StopPolling()) << "polling resumes";
        EXPECT_EQ(settings.CurrentShift, FixtureShift);
        EXPECT_EQ(errorMessages().back(), "Main problem with shift - injected failure");
        EXPECT_FALSE(closejournal::begun()) << "a close told at once is not told again at the next start";
    }
}

TEST_F(ShiftCloseTest, ACloseThatDiedBeforeItsCommitIsToldAtTheNextStartWithItsFolderCleared)
{
    // The begun mark and one copied table imitate a till that stopped halfway, without running a
    // close: the folder has content, but nothing was committed.
    closejournal::markBegun(FixtureShift, settings.TillId);
    db::Database::fromAlias("TempData").copyTable("SaleMast", domain::shiftarchive::CreateShiftFolder(FixtureShift));

    const std::string told = "The shift close did not finish; shift 1 is still open. Close it again.";
    prompter.expectError(told);
    std::vector<std::string> logged;
    EXPECT_EQ(reportUnfinishedClose(prompter, [&logged](const std::string& line) { logged.push_back(line); }),
              FixtureShift);
    prompter.verify();
    EXPECT_EQ(logged, std::vector<std::string>{told});
    EXPECT_TRUE(db::Database::at(db::Location(domain::shiftarchive::shiftFolderPath(FixtureShift))).tableNames().empty());
    EXPECT_FALSE(closejournal::begun());
    // The first call removed the begun mark, so this one finds nothing to tell and returns no
    // shift number.
    EXPECT_FALSE(reportUnfinishedClose(prompter, [](const std::string&) {})) << "told once";

    // The shift that was left open must still close normally into the folder that has just been
    // cleared.
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_EQ(readStationState().shiftNumber, "2");
    EXPECT_FALSE(closejournal::pending());
}

TEST_F(ShiftCloseTest, APollPendingDuringTheCloseRunsOnlyAfterItsCommit)
{
    startTill();
    driver->Connect(0);
    QObject receiver;
    // A queued call waits for the event loop, which this test runs with processEvents after the
    // close. The receiver has to live until then, because Qt drops the queued calls of a destroyed
    // object.
    QMetaObject::invokeMethod(&receiver, [this] { host->PollPump(1); }, Qt::QueuedConnection);
    checkpoint = [this](std::string_view step) {
        if (step == "commit")
            host->PollPump(2);  // a poll that reached the host inside the close
    };
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_TRUE(driver->polls.empty());
    QCoreApplication::processEvents();
    // Pump 1's queued poll runs now, and its note names shift 2 because the driver reads the
    // number from the settings file at that moment. Pump 2's poll, made inside the close, is
    // dropped and not made up for later.
    EXPECT_EQ(driver->polls, std::vector<std::string>{"pump 1 in shift 2"});
}

TEST_F(ShiftCloseTest, APollUnderWayWhenTheCloseStartsEndsBeforeAnyTotaliserIsRead)
{
    qem::till::forecourt::pacing::testing::StepPacer wire;
    pollPacer = &wire;
    startTill();
    driver->Connect(0);
    // Five pauses of 300 ms keep the poll busy for 1.5 seconds of the pacer's time.
    driver->pollPauses = {300ms, 300ms, 300ms, 300ms, 300ms};  // under way past the close's first pause
    bool pollEnded = false;
    host->startPoll(1, [&] { pollEnded = true; });
    ASSERT_TRUE(host->pollInProgress());

    // Called directly because this close suspends while the poll has the line, which closeAtOnce
    // would report as an error. Polling must already be stopped when the call returns, before any
    // step is taken.
    auto closing = RunShiftEnd(services(), screen);
    EXPECT_TRUE(host->polling().StopPolling());
    // Ends when the close is done or the pacer has nothing left to step, so a close that hangs
    // fails the assertion below instead of looping for ever.
    while (!closing.done() && wire.step()) {
    }
    ASSERT_TRUE(closing.done());
    EXPECT_EQ(closing.result(), CloseOutcome::Closed);
    EXPECT_TRUE(pollEnded);
    ASSERT_GE(driver->events.size(), 2U);
    EXPECT_EQ(driver->events.front(), "poll 1 ended") << "the reads wait for the poll that has the line";
    EXPECT_EQ(driver->stamps.size(), 4U);
    EXPECT_FALSE(host->polling().StopPolling());
}

TEST_F(ShiftCloseTest, AnUnreadableCompanyRecordRefusesTheCloseBeforeAnythingChanges)
{
    db::Database::fromAlias("PermData").emptyTable("Company");
    // The snapshot follows the emptying of Company, so that change is not counted. Readings are
    // not blanked here: a refused close must not have written even those.
    const auto before = readStationState();
    prompter.expectError(PeriodUnreadableMessage);
    EXPECT_EQ(close(), CloseOutcome::Refused);
    EXPECT_EQ(stateDifferences(before, readStationState()), std::vector<std::string>{});
    EXPECT_TRUE(driver->stamps.empty()) << "no totaliser is read";
}

TEST_F(ShiftCloseTest, TheDriversReadWithThePeriodAndShiftTheCloseReadFirst)
{
    db::Table company("PermData", "Company");
    company.open();
    company.edit();
    // The period is set just before the close, so finding 7 in the stamps shows that it was read
    // from the company record and handed to the driver.
    company.fieldByName(field::Company::Period).setAsInteger(7);
    company.post();
    company.close();
    ASSERT_EQ(close(), CloseOutcome::Closed);
    ASSERT_EQ(driver->stamps.size(), 4U) << "each pump once: all answer in the first pass";
    for (const auto& stamp : driver->stamps) {
        EXPECT_EQ(stamp.Period, 7);
        EXPECT_EQ(stamp.Shift, "1");
    }
}

TEST_F(ShiftCloseTest, WithoutThePasswordSwitchTheLogInsStayAndTheShiftStillAdvances)
{
    core::tillSettingsFile().write(settings::qempos::Main::Password, false);
    // The whole table is kept, head row included, so the comparison also catches a log-in that
    // stays but has its log-out filled in.
    const auto logins = readStationState().tables.at("TempData/Login");
    ASSERT_EQ(close(), CloseOutcome::Closed);
    const auto after = readStationState();
    EXPECT_EQ(after.tables.at("TempData/Login"), logins);
    EXPECT_EQ(after.shiftNumber, "2");
}

TEST_F(ShiftCloseTest, ATillWithoutPumpsReadsNoTotalisersAndRunsEveryOtherStep)
{
    core::tillSettingsFile().write(settings::qempos::Main::PumpNumber, 0);
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_TRUE(driver->stamps.empty());
    // With no pumps to read there is nothing to wait for, so the close may not sleep at all.
    EXPECT_EQ(clock.sleeps(), std::vector<std::chrono::milliseconds>{});
    EXPECT_EQ(readStationState().shiftNumber, "2");
}

TEST_F(ShiftCloseTest, TheAttendantFileIsTestedAroundTheCloseWhenAsked)
{
    core::tillSettingsFile().write(settings::qempos::Main::CheckAtt, true);
    ASSERT_EQ(close(), CloseOutcome::Closed);
    // Also around each attendant analysis, which the demo's main forecourt till writes.
    std::vector<std::string> expected{"Test Att file Before Do Shift end Starts",
                                      "Test Att file Before Do Shift end Starts Passed"};
    // Each of the three analyses adds four lines, a test and its pass before and after it. With
    // two lines at either end that makes 16, and their order is checked too.
    for (const std::string analysis : {"TOTAL SALE", "CAR COUNT", "LITERS COUNT"})
        for (const std::string when : {"Before", "After"})
            expected.insert(expected.end(), {"Test Att file " + when + " " + analysis,
                                             "Test Att file " + when + " " + analysis + " Passed"});
    expected.insert(expected.end(),
                    {"Test Att file After Do Shift end Starts", "Test Att file After Do Shift end Starts Passed"});
    EXPECT_EQ(errorMessages(), expected);
}

TEST_F(ShiftCloseTest, TheClosedShiftIsPrintedAfterTheCloseOnlyWhenAsked)
{
    std::vector<int> printed;
    links.queuePrint = [&](int shift) { printed.push_back(shift); };
    core::tillSettingsFile().write(settings::qempos::Main::PrintAtShift, false);  // the demo prints at the close
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_TRUE(printed.empty());
    core::tillSettingsFile().write(settings::qempos::Main::PrintAtShift, true);
    ASSERT_EQ(close(), CloseOutcome::Closed);
    // Shift 1 closed with printing off and shift 2 with it on, so just the second is queued, under
    // the number of the closed shift and not of the new one.
    EXPECT_EQ(printed, std::vector<int>{2});
}

TEST_F(ShiftCloseTest, ATillThatDiesAfterTheCommitFinishesTheCloseAtItsNextStart)
{
    // This step comes after the commit, so the failure can no longer undo the close: the outcome
    // is still Closed, and the journal keeps the remaining steps for finishPendingShiftClose.
    checkpoint = [](std::string_view step) {
        if (step == "file the sale trace")
            throw std::runtime_error("the till died");
    };
    ASSERT_EQ(close(), CloseOutcome::Closed);
    ASSERT_TRUE(closejournal::pending());
    EXPECT_EQ(readStationState().shiftNumber, "2") << "the steps before it are done";

    const auto finished = finishPendingShiftClose();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->Shift, FixtureShift);
    EXPECT_FALSE(closejournal::pending());
    const auto after = readStationState();
    EXPECT_EQ(after.files.at("C:\\QemPos\\TempData\\Sale.Log"), "");
    // Tests that the file exists, since a missing one is read as no value; its content is not
    // looked at.
    EXPECT_TRUE(after.files.at("C:\\QemPos\\Shifts\\1\\EOSError.Log"));
    db::Table company("PermData", "Company");
    company.open();
    EXPECT_EQ(company.fieldByName(field::Company::ShiftNumber).asFloat(), 2.0);
}

TEST_F(ShiftCloseTest, AReportThatCannotBeFiledHoldsBackNoOtherStepAndIsFiledOnTheRetry)
{
    const auto companyShift = [] {
        db::Table company("PermData", "Company");
        company.open();
        company.first();
        return company.fieldByName(field::Company::ShiftNumber).asFloat();
    };
    const double companyBefore = companyShift();
    // A folder stands where the report file belongs.
    const auto reportPath = domain::shiftarchive::shiftReportPath(FixtureShift);
    // A directory with the report's name makes writing the file fail. It stays empty, which
    // std::filesystem::remove needs in order to delete it further down.
    std::filesystem::create_directories(reportPath);
    ASSERT_EQ(close(), CloseOutcome::Closed);

    const auto pending = closejournal::pending();
    ASSERT_TRUE(pending) << "the close waits for its report";
    // The steps are marked one by one: the report is still open while the settings file, the trace
    // and the old shift are already dealt with, so the retry has to take up what is left.
    EXPECT_FALSE(pending->done(FileStep::ReportFiled));
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::ShiftNumber), 2);
    EXPECT_TRUE(pending->done(FileStep::TraceEmptied));
    EXPECT_TRUE(pending->done(FileStep::OldShiftRemoved));
    EXPECT_EQ(companyShift(), companyBefore) << "the company record says closed only once the report is filed";

    std::filesystem::remove(reportPath);
    ASSERT_TRUE(finishPendingShiftClose());
    EXPECT_FALSE(closejournal::pending());
    const auto after = readStationState();
    ASSERT_TRUE(after.files.at("C:\\QemPos\\Shifts\\1.Sft"));
    EXPECT_TRUE(after.files.at("C:\\QemPos\\Shifts\\1.Sft")->starts_with("  \r\nUnit Name  : "));
    EXPECT_EQ(after.shiftNumber, "2");
    EXPECT_EQ(companyShift(), 2.0);
}

TEST_F(ShiftCloseTest, SettingsASectionResetsAreWrittenWithTheFileSteps)
{
    core::tillSettingsFile().write(settings::qempos::Main::EndCount, 7);
    // A pending close made by hand, with no close run before it, so the numbers 41 and 42 can only
    // come from this record.
    PendingClose pending;
    pending.Shift = 41;
    pending.NewShift = 42;
    pending.TillName = "POS 3 - E";
    pending.Report = {"  "};
    pending.Settings = {settingAfterCommit(settings::qempos::Main::EndCount, "1"),
                        settingAfterCommit(settings::qempos::Main::SaleEndCount, "1")};
    {
        // The record is written in a transaction, as the journal's folder requires a commit to
        // keep it, and the block ends that transaction before the finishing steps start.
        db::Transaction transaction({closejournal::folder()});
        closejournal::record(pending);
        transaction.commit();
    }
    finishPendingShiftClose();
    const settings::QemPosIniFile file = core::tillSettingsFile();
    // The value travels as the text "1" and is read back as a number; EndCount stood at 7 before.
    EXPECT_EQ(file.read(settings::qempos::Main::EndCount), 1);
    EXPECT_EQ(file.read(settings::qempos::Main::SaleEndCount), 1);
    EXPECT_EQ(file.read(settings::qempos::Main::ShiftNumber), 42);
    db::Table company("PermData", "Company");
    company.open();
    // The till name "POS 3 - E" leads to the field for till 3, so 42 goes to ShiftNumberPos3 and
    // not to ShiftNumber.
    EXPECT_EQ(company.fieldByName(field::Company::ShiftNumberPos3).asFloat(), 42.0);
}

}  // namespace
}  // namespace qem::till::shift::close
