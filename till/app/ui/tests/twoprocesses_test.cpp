// QemPos itself, started twice on one station: the second start hands over, a remote close ends
// the first through its shutdown; a start after a till died in its shift close finishes the close.

#include "platform/db/transaction.h"
#include "common/settings/gaugewatchini.h"
#include "common/settings/mivocardini.h"
#include "platform/ipc/remoteclose.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/closejournal.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace qem::till::app {
namespace {

// Runs the real program as child processes on the station's files, so what a test wants to know
// must come back through files, exit codes or the answer to a close request.
class QemPosProcesses : public qem::testing::station::StationTest {
protected:
    QemPosProcesses()
    {
        testing::layOutDemoStation(station);
        core::tillSettingsFile().write(settings::qempos::Main::Password, false);  // no log-in box to answer
    }

    std::string errorLog() const { return station.readFile("C:\\QemPos\\Error.Log"); }

    // Waits, on file events and not on the clock, until the running till has logged its start.
    bool waitForStartUp()
    {
        // The watch on the folder starts before the first look at the log, so a log file created
        // in between still wakes the loop.
        QFileSystemWatcher watcher;
        watcher.addPath(QString::fromStdString(station.path("C:\\QemPos").string()));
        QEventLoop loop;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, &QEventLoop::quit);
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(20000);
        while (limit.isActive()) {
            const auto log = station.path("C:\\QemPos\\Error.Log");
            // The folder's watch tells of files that come and go, not of lines added to one, so
            // the log needs its own watch once it exists. Adding it again on a later round changes
            // nothing.
            if (std::filesystem::exists(log))
                watcher.addPath(QString::fromStdString(log.string()));
            // Looked at before each wait, so a start that is already logged returns at once.
            if (errorLog().find("Start up - Date") != std::string::npos)
                return true;
            // Ends on a file event or on the 20 second limit. After the limit the timer is no
            // longer active and the while loop gives up.
            loop.exec();
        }
        return false;
    }

    static void start(QProcess& process, const QStringList& arguments)
    {
        // Passes the child's error output through to the test's own, where the reason for a failed
        // start can be read.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QEM_POS_PROGRAM, arguments);
    }
};

TEST_F(QemPosProcesses, SecondStartHandsOverAndRemoteCloseShutsTheFirstDown)
{
    QProcess first;
    start(first, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForStartUp()) << errorLog();

    QProcess second;
    start(second, {"/restore"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // First and last match at the same place mean one match. Finding none would pass as well,
    // which waitForStartUp has ruled out above.
    EXPECT_EQ(errorLog().find("Start up - Date"), errorLog().rfind("Start up - Date"));  // one start only

    EXPECT_EQ(ipc::requestClose("QemPos"), ipc::CloseOutcome::Closing);
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    const std::string log = errorLog();
    // Needed for the next check, which would also hold for a log without the line.
    EXPECT_NE(log.find("Shutdown - Date :- "), std::string::npos);
    EXPECT_EQ(log.find("Shutdown - Date :- "), log.rfind("Shutdown - Date :- "));
    EXPECT_TRUE(settings::GaugeWatchIniFile().read(settings::gaugewatch::Main::Endprogram));
    EXPECT_TRUE(settings::MivoCardIniFile().read(settings::mivocard::Main::EndProgram));
}

TEST_F(QemPosProcesses, AStartFinishesTheShiftCloseTheTillDiedInBeforeItsSettingsAreRead)
{
    {
        // Committed and closed before the till starts, since the new process sees only what is in
        // the files.
        db::Transaction transaction({shift::close::closejournal::folder()});
        // Shift 1 was being closed and 2 is to follow: the checks below expect 2 as the shift
        // number and the two text lines as the contents of 1.Sft.
        shift::close::closejournal::record({1, 2, "FC  1 - A", {"  ", "SHIFT NUMBER # 1"}, 0, false, {}, 0});
        transaction.commit();
    }
    QProcess till;
    start(till, {});
    ASSERT_TRUE(till.waitForStarted(10000));
    ASSERT_TRUE(waitForStartUp()) << errorLog();

    EXPECT_FALSE(shift::close::closejournal::pending());
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::ShiftNumber), 2);
    // Each journal line ends in CR LF, and the line of two blanks is kept.
    EXPECT_EQ(station.readFile("C:\\QemPos\\Shifts\\1.Sft"), "  \r\nSHIFT NUMBER # 1\r\n");

    // Ends the child in the ordinary way, so that it does not run on after the test.
    EXPECT_EQ(ipc::requestClose("QemPos"), ipc::CloseOutcome::Closing);
    ASSERT_TRUE(till.waitForFinished(10000));
}

}  // namespace
}  // namespace qem::till::app
