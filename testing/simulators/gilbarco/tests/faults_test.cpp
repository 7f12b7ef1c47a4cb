// Faults scripted on a pump reach the host as the codec's rejections, for as many answers as asked.

#include "testing/simulators/gilbarco/tests/loophost.h"

#include <stdexcept>

namespace qem::testing::simulators::gilbarco {
namespace {

// One row of the table: the fault is scripted on the command, and reason is the rejection the
// codec should read out of the answer that fault spoils.
struct FaultCase {
    Command command;
    Fault fault;
    Reject reason;
};

class PumpFaults : public LoopTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The host's reading of one answer to the case's command.
    std::optional<Reject> refusal(int pump)
    {
        // Each decoder returns a Result of another type, so the lambda is generic. An empty
        // optional stands for an answer that was read without a rejection.
        auto reasonOf = [](const auto& result) { return result ? std::optional<Reject>() : result.reason(); };
        switch (GetParam().command) {
        case Command::Status: return reasonOf(status(pump));
        case Command::DataRequest: return reasonOf(decodeDataRequestAnswer(send(Command::DataRequest, pump), pump));
        // The sale is scaled as New format because the test adds its pump with newFormat true.
        case Command::SaleData: return reasonOf(sale(pump, true));
        case Command::Totals: return reasonOf(totals(pump));
        // An authorisation gives back its echo alone, so there is nothing to decode and a case
        // with it ends in the throw below.
        case Command::Authorise: break;
        }
        throw std::logic_error("no answer to read");
    }
};

TEST_P(PumpFaults, TheFaultShowsForTheAnswersAskedAndThenThePumpAnswersSoundly)
{
    const FaultCase& c = GetParam();
    SimulatedPump& pump = loop.addPump(12, true);
    pump.setPrice(cents(1234));
    // Two faulty answers are asked for. The third reading shows that the count has run out and
    // that the fault left the pump able to answer.
    pump.failNext(c.command, c.fault, 2);

    EXPECT_EQ(refusal(12), c.reason);
    EXPECT_EQ(refusal(12), c.reason);
    EXPECT_EQ(refusal(12), std::nullopt);
}

// The same silence reads differently by command: NoAnswer for a status or a sale, but NotReady for
// a data request.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, PumpFaults,
    ::testing::Values(FaultCase{Command::Status, Fault::Silent, Reject::NoAnswer},
                      FaultCase{Command::Status, Fault::WrongAddress, Reject::WrongAddress},
                      FaultCase{Command::Status, Fault::UnknownCode, Reject::UnknownStatus},
                      FaultCase{Command::DataRequest, Fault::Silent, Reject::NotReady},
                      FaultCase{Command::DataRequest, Fault::WrongAddress, Reject::WrongAddress},
                      FaultCase{Command::SaleData, Fault::Silent, Reject::NoAnswer},
                      FaultCase{Command::SaleData, Fault::BadCheck, Reject::BadCheck},
                      FaultCase{Command::SaleData, Fault::Short, Reject::ShortAnswer},
                      FaultCase{Command::Totals, Fault::BadCheck, Reject::BadCheck},
                      FaultCase{Command::Totals, Fault::Short, Reject::ShortAnswer}));

TEST_F(LoopTest, ASilentPumpDoesNotTakeTheAuthorisation)
{
    SimulatedPump& pump = loop.addPump(8);
    pump.liftNozzle();
    // With no count given the fault covers one authorisation, so the second one below takes
    // effect.
    pump.failNext(Command::Authorise, Fault::Silent);
    send(Command::Authorise, 8);
    // An authorisation is never answered, so the host learns that it was lost from the status:
    // still Call, not PPay.
    EXPECT_EQ(*status(8), Status::Call);
    send(Command::Authorise, 8);
    EXPECT_EQ(*status(8), Status::PPay);
}

// A pairing that could not show in the answer is refused when it is scripted, so a wrong test
// fails there instead of passing unnoticed. A count of zero is refused too.
TEST_F(LoopTest, AFaultTheAnswerCannotShowIsASetUpError)
{
    SimulatedPump& pump = loop.addPump(8);
    EXPECT_THROW(pump.failNext(Command::Status, Fault::BadCheck), std::invalid_argument);
    EXPECT_THROW(pump.failNext(Command::Totals, Fault::WrongAddress), std::invalid_argument);
    EXPECT_THROW(pump.failNext(Command::Authorise, Fault::Short), std::invalid_argument);
    EXPECT_THROW(pump.failNext(Command::SaleData, Fault::UnknownCode), std::invalid_argument);
    EXPECT_THROW(pump.failNext(Command::Status, Fault::Silent, 0), std::invalid_argument);
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
