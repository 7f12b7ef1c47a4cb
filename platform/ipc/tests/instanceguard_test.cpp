/*
 * Tests guards, servers and close requests over real sockets, mostly within one process. claim()
 * and requestClose() may block the test's thread because the owner answers from its server's
 * thread. The owner's handlers are only queued to the test's thread, so a test that expects them
 * must call pumpUntil() first.
 */
#include "platform/ipc/instanceguard.h"

#include "platform/clock/manualclock.h"
#include "platform/ipc/guardaddress.h"
#include "platform/ipc/guardserver.h"
#include "platform/ipc/message.h"
#include "platform/ipc/remoteclose.h"
#include "platform/ipc/startlock.h"
#include "platform/ipc/tests/guardfixture.h"

#include <QLocalSocket>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include <unistd.h>

namespace qem::ipc {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class InstanceGuardTest : public testing::GuardTest {
protected:
    // The running copy: it records what the handlers are told.
    InstanceGuard& startOwner(GuardHandlers handlers = {})
    {
        // Replaces any handOver passed in; a close handler from the caller is kept.
        handlers.handOver = [this](const std::string& text) { handedOver.push_back(text); };
        owner = std::make_unique<InstanceGuard>("QemPos", handlers);
        EXPECT_EQ(owner->claim("first start"), StartOutcome::Owner);
        return *owner;
    }

    std::unique_ptr<InstanceGuard> owner;
    std::vector<std::string> handedOver;
};

TEST_F(InstanceGuardTest, LaterStartHandsItsArgumentToTheRunningCopyAndGetsOne)
{
    startOwner();
    // The empty argument comes second, so lastText() has to change from "/restore" back to empty:
    // a start without an argument is a hand-over too.
    for (const char* argument : {"/restore", ""}) {
        InstanceGuard later("QemPos");
        EXPECT_EQ(later.claim(argument), StartOutcome::HandedOver) << argument;
        // Needs no pumping, since the text is stored before the answer goes back.
        EXPECT_EQ(owner->lastText(), argument);
    }
    ASSERT_TRUE(pumpUntil([&] { return handedOver.size() == 2; }));
    EXPECT_EQ(handedOver, (std::vector<std::string>{"/restore", ""}));
}

TEST_F(InstanceGuardTest, LaterStartEndsWithoutSendingWhenAnotherStartHoldsTheLockFiveSeconds)
{
    startOwner();
    // An flock belongs to the open file, not the process, so this lock blocks the later start
    // although both are in one process.
    const auto held = StartLock::acquire(guardAddress("QemPos").lockFile, clock::systemClock(), 0ms);
    ASSERT_TRUE(held);

    clock::ManualClock clock;
    InstanceGuard later("QemPos", {}, clock);
    EXPECT_EQ(later.claim("/restore"), StartOutcome::Busy);
    const auto sleeps = clock.sleeps();
    // The waits must add up to startLockWait exactly: 100 steps of 50 ms.
    EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0ms), 5000ms);
    EXPECT_EQ(owner->lastText(), "");
}

TEST_F(InstanceGuardTest, RunningCopyThatDoesNotAnswerOneLetsTheLaterStartGoOn)
{
    for (const std::int32_t reply : {0, -1}) {
        // A bare server takes the running copy's place, because InstanceGuard itself answers a
        // hand-over with 1 only.
        GuardServer running(guardAddress("QemPos").socket, [reply](const Request&) { return reply; });
        running.listen();
        InstanceGuard later("QemPos");
        EXPECT_EQ(later.claim("/restore"), StartOutcome::Unanswered) << reply;
        // The same reply reads differently here: a close request takes 0 or less as a refusal, a
        // start as no usable answer.
        EXPECT_EQ(requestClose("QemPos"), CloseOutcome::Refused) << reply;
    }
}

TEST_F(InstanceGuardTest, NamesOfOneStationDoNotMeetThoseOfAnother)
{
    startOwner();
    {
        // While this second station exists, the same program name must lead to another address, so
        // both guards own their name at once.
        qem::testing::station::TempStation otherStation;
        InstanceGuard otherTill("QemPos");
        EXPECT_EQ(otherTill.claim(""), StartOutcome::Owner);
    }
    InstanceGuard otherProgram("MivoBack");
    EXPECT_EQ(otherProgram.claim(""), StartOutcome::Owner);
    EXPECT_EQ(owner->lastText(), "");
}

TEST_F(InstanceGuardTest, NextStartOwnsTheNameOnceTheRunningCopyHasEnded)
{
    startOwner();
    // Destroying the guard stops its server, which frees the name without the process having to
    // end.
    owner.reset();
    InstanceGuard next("QemPos");
    EXPECT_EQ(next.claim(""), StartOutcome::Owner);
}

TEST_F(InstanceGuardTest, RemoteCloseRunsTheOwnersShutdownFromItsEventLoop)
{
    int closes = 0;
    GuardHandlers handlers;
    handlers.close = [&] { ++closes; };
    startOwner(handlers);

    EXPECT_EQ(requestClose("QemPos"), CloseOutcome::Closing);
    // The handler runs in this thread while it pumps, so the plain counter needs no lock.
    ASSERT_TRUE(pumpUntil([&] { return closes == 1; }));
    EXPECT_EQ(owner->lastText(), "");  // a close request is no hand-over
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(InstanceGuardTest, RemoteCloseWhenNoneRunsOrNoneIsOffered)
{
    EXPECT_EQ(requestClose("QemPos"), CloseOutcome::NotRunning);
    startOwner();
    // startOwner() gives no close handler here, so answer() returns 0.
    EXPECT_EQ(requestClose("QemPos"), CloseOutcome::Refused);
}

TEST_F(InstanceGuardTest, GarbageFromAPeerGetsNoAnswerAndLeavesTheGuardWorking)
{
    startOwner();
    QLocalSocket peer;
    peer.connectToServer(QString::fromStdString(guardAddress("QemPos").socket.string()));
    ASSERT_TRUE(peer.waitForConnected(5000));
    // X is no known kind, so the reader calls the request malformed from its first byte.
    peer.write("X junk");
    peer.waitForBytesWritten(5000);
    // The server may have hung up during the wait for the write already, and waitForDisconnected()
    // would then fail; hence the look at the state first.
    EXPECT_TRUE(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(5000));
    EXPECT_EQ(peer.readAll(), QByteArray());

    // One bad connection must not end the server: the next start is still answered.
    InstanceGuard later("QemPos");
    EXPECT_EQ(later.claim("/restore"), StartOutcome::HandedOver);
}

TEST_F(InstanceGuardTest, GuardFolderIsPrivateToThisUser)
{
    const fs::path folder = runtimeFolder() / ("qem-" + std::to_string(::geteuid()));
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);  // left open by something else of ours: closed again

    // Working out the address is what narrows the folder's rights, before any guard listens.
    const GuardAddress address = guardAddress("QemPos");
    EXPECT_EQ(address.socket.parent_path(), folder);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::mask, fs::perms::owner_all);
}

TEST_F(InstanceGuardTest, GuardFolderThatIsALinkIsRefused)
{
    const fs::path elsewhere = runtimeFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, runtimeFolder() / ("qem-" + std::to_string(::geteuid())));
    InstanceGuard guard("QemPos");
    // The constructor only stores the name; the folder is looked at when claim() works out the
    // address, and requestClose() does the same.
    EXPECT_THROW(guard.claim(""), GuardError);
    EXPECT_THROW(requestClose("QemPos"), GuardError);
}

TEST_F(InstanceGuardTest, ProgramNameMustBePlain)
{
    // Covers an empty name, the parent folder and names with a separator, none of which may become
    // part of a path.
    for (const char* program : {"", "..", "../QemPos", "Qem/Pos"})
        EXPECT_THROW(guardAddress(program), GuardError) << program;
}

}  // namespace
}  // namespace qem::ipc
