// The guard between real processes: a copy that is started, one that crashes.

#include "platform/ipc/instanceguard.h"

#include "platform/ipc/guardaddress.h"
#include "platform/ipc/remoteclose.h"
#include "platform/ipc/tests/guardfixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::ipc {
namespace {

// Runs the peer program against guards and close requests made in the test's own process.
class TwoProcesses : public testing::GuardTest {
protected:
    // Starts the peer program and waits for the outcome of its claim.
    QByteArray startPeer(QProcess& peer, const QStringList& arguments)
    {
        peer.start(QEM_IPC_PEER, arguments);
        if (!peer.waitForStarted(5000))
            return "not started";
        // Output may arrive in parts, so it reads on until a whole line is there. A peer that ends
        // early or stays silent gives an error text instead, which then fails the caller's
        // comparison.
        while (!peer.canReadLine())
            if (!peer.waitForReadyRead(10000))
                return "no outcome: " + peer.readAllStandardError();
        return peer.readLine().trimmed();
    }
};

TEST_F(TwoProcesses, SecondProgramHandsItsArgumentOverAndEnds)
{
    InstanceGuard owner("QemPos");
    ASSERT_EQ(owner.claim(""), StartOutcome::Owner);

    QProcess second;
    // This thread is blocked meanwhile; the owner's server thread gives the answer.
    EXPECT_EQ(startPeer(second, {"QemPos", "/restore"}), "handed-over");
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(owner.lastText(), "/restore");
}

TEST_F(TwoProcesses, RemoteCloseEndsTheRunningProgram)
{
    QProcess running;
    ASSERT_EQ(startPeer(running, {"QemPos"}), "owner");

    EXPECT_EQ(requestClose("QemPos"), CloseOutcome::Closing);
    // The answer comes before the peer has shut down, so its end must be awaited before NotRunning
    // can be expected below.
    ASSERT_TRUE(running.waitForFinished(10000));
    // startPeer() has already read the "owner" line, so only the close handler's output is left.
    EXPECT_EQ(running.readAll().trimmed(), "closed");
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(requestClose("QemPos"), CloseOutcome::NotRunning);
}

TEST_F(TwoProcesses, CrashedOwnerIsTakenOver)
{
    QProcess crashed;
    ASSERT_EQ(startPeer(crashed, {"QemPos"}), "owner");
    // On Unix this is SIGKILL: no destructor runs, so the socket file stays behind.
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(10000));
    ASSERT_TRUE(std::filesystem::exists(guardAddress("QemPos").socket));  // left behind

    InstanceGuard next("QemPos");
    // A leftover file without a listener must not pass for a running copy.
    EXPECT_EQ(next.claim("/restore"), StartOutcome::Owner);
    // Shows that the new owner really listens at the address it took over.
    InstanceGuard later("QemPos");
    EXPECT_EQ(later.claim(""), StartOutcome::HandedOver);
}

}  // namespace
}  // namespace qem::ipc
