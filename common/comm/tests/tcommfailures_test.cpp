// TComm's failure rules over a scripted line: the kernel cannot be made to produce line errors or
// failing status queries on demand, so the line plays them.

#include "common/comm/tcomm.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace qem::comm {
namespace {

// What the line will answer, held outside it so that a test can change the answers after TComm has
// taken ownership of the line. The defaults describe a line on which everything succeeds.
struct LineScript {
    int openResult = 0;
    int configureResult = 0;
    int queueResult = 0;
    int input = 0;
    int output = 0;
    LineCounters counters;
    bool open = false;
};

// Looks into the script at each call, so a change takes effect at once. Reads, writes and escapes
// succeed without moving any bytes.
class ScriptedLine final : public SerialLine {
public:
    explicit ScriptedLine(LineScript& script) : script_(script) {}

    int open(const std::filesystem::path&) override
    {
        script_.open = script_.openResult == 0;
        return script_.openResult;
    }
    void close() override { script_.open = false; }
    bool isOpen() const override { return script_.open; }
    int configure(const LineSettings&) override { return script_.configureResult; }
    int readFlagWord(std::uint16_t&) const override { return 0; }
    int queueCounts(int& input, int& output) const override
    {
        // Returns before the counts are touched, as a failed kernel query would.
        if (script_.queueResult) return script_.queueResult;
        input = script_.input;
        output = script_.output;
        return 0;
    }
    int lineCounters(LineCounters& counters) const override
    {
        counters = script_.counters;
        return 0;
    }
    int escape(EscapeAction) override { return 0; }
    int read(std::size_t, std::chrono::milliseconds, std::string&) override { return 0; }
    int write(std::string_view, std::chrono::milliseconds) override { return 0; }

private:
    LineScript& script_;
};

class TCommFailureTest : public testing::station::StationTest {
protected:
    TCommFailureTest() : comm(std::make_unique<ScriptedLine>(line))
    {
        comm.OnComError = [this](TComm&, int code) { errors.push_back(code); };
    }

    // Must stay above comm: the scripted line refers to it for as long as comm lives.
    LineScript line;
    TComm comm;
    std::vector<int> errors;
};

TEST_F(TCommFailureTest, ALineErrorIsReportedOnceUntilTheStoredCodeIsFetched)
{
    ASSERT_TRUE(comm.Connect());
    // Connect took zero as the starting count, so going from 0 to 1 is one new parity error.
    line.counters.parity = 1;
    comm.InQue();
    EXPECT_EQ(errors, std::vector<int>{CE_RXPARITY});

    // This change is absorbed into the known counts although it is not reported, because a code is
    // still stored.
    line.counters.frame = 1;
    comm.InQue();
    comm.OutQue();
    EXPECT_EQ(errors, std::vector<int>{CE_RXPARITY}) << "a stored code holds back later line errors";

    EXPECT_EQ(comm.GetError(), CE_RXPARITY);
    // Only overrun differs from the counts last taken, so the mask holds that bit alone.
    line.counters.overrun = 1;
    comm.InQue();
    EXPECT_EQ(errors.back(), CE_OVERRUN) << "the frame error was taken with the earlier query";
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TCommFailureTest, ConnectClearsTheStoredCodeAndForgetsEarlierLineErrors)
{
    ASSERT_TRUE(comm.Connect());
    comm.SetError(EIO);
    // Connect takes 3 as its starting count, so the later query sees no change.
    line.counters.breaks = 3;
    ASSERT_TRUE(comm.Connect());
    EXPECT_EQ(comm.GetError(), 0);
    comm.InQue();
    EXPECT_EQ(errors, std::vector<int>{EIO}) << "breaks counted before the Connect are not reported";
}

TEST_F(TCommFailureTest, CallFailuresAreReportedEvenWhileACodeIsStored)
{
    ASSERT_TRUE(comm.Connect());
    line.input = 4;
    EXPECT_EQ(comm.InQue(), 4);
    comm.SetError(EIO);

    // The query stops at this failure before it reads the error counters, so the parity change
    // below goes unseen. The failure itself is raised although EIO is already stored; only line
    // errors wait for GetError.
    line.queueResult = EIO;
    line.input = 9;
    line.counters.parity = 1;
    EXPECT_EQ(comm.InQue(), 4) << "a failed query keeps the counts of the last good one";
    EXPECT_EQ(errors, (std::vector<int>{EIO, EIO})) << "no line error from a failed query";
}

TEST_F(TCommFailureTest, AFailedSettingOfTheLineLeavesThePortOpenAndTheFailureStored)
{
    line.configureResult = EINVAL;
    // The result of Connect tells only whether the device opened. A caller that needs its settings
    // in force must also look at GetError.
    EXPECT_TRUE(comm.Connect());
    EXPECT_TRUE(comm.isOpen());
    EXPECT_EQ(errors, std::vector<int>{EINVAL});
    EXPECT_EQ(comm.GetError(), EINVAL);
}

}  // namespace
}  // namespace qem::comm
