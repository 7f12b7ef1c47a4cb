// Each frame of the box on its own: the answer it gets, what it leaves in the pump's file and the
// tables, and the line's handling of frames the driver cannot take.

#include "till/drivers/petrotec/driver/tests/petroboxfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/drivers/petrotec/scaling.h"


namespace qem::till::drivers::petrotec {
namespace {

using namespace std::chrono_literals;
namespace k = domain::pumpfile::pumpkeys;

constexpr int framePump = 1;
const text::Currency framePrice = text::Currency::fromDouble(10.00);

// The result is dereferenced without a test, so a case must keep both amounts within five digits.
// A wider one makes saleMessage return ValueTooWide and leaves no frame to send.
std::string fiveDigitSale(double litres, double money)
{
    return *saleMessage(MessageKind::FiveDigitSale, framePump, 1, litreCount('1', litres),
                        moneyCount('A', text::Currency::fromDouble(money)));
}

struct FrameCase {
    const char* name;
    std::string frame;
    bool saleFirst;              // the pump's file holds a delivery under way ([Main] IdleToDisp)
    const char* statusBefore;    // [Main] Status
    std::string answer;          // "!", "?" or nothing
    const char* statusAfter;
    bool saleAfter;
    const char* errorLine;       // a line Error.Log must hold; empty for none
};

// GoogleTest finds this overload by its name and prints the case's name in failures, where it
// would otherwise print the members or raw bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class PetroFrame : public PetroBoxTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PetroFrame, GetsItsAnswerAndLeavesThePumpAsItShould)
{
    const FrameCase& c = GetParam();
    addPump(framePump, framePrice);
    // Written before the driver connects, so it meets the pump in this state. SaleOK is set to the
    // opposite of IdleToDisp, so the file does not claim a pending sale and a finished one at
    // once.
    domain::pumpfile::PumpFile(framePump).apply(domain::pumpfile::PumpFileChanges()
                                  .set(k::IdleToDisp, c.saleFirst)
                                  .set(k::SaleOK, !c.saleFirst)
                                  .set(k::Status, std::string(c.statusBefore))
                                  .set(k::Hose, 1));
    connect();
    box.report(c.frame);
    // The result is not checked, because one case expects no answer at all and has to wait out the
    // 200 ms.
    runUntil([&] { return !box.answers().empty(); }, 200ms);
    // A sale's clear follows its "!" after a pause of 50 ms, and the status is settled only then.
    // Running past that pause and one more tick keeps the checks below from reading the file too
    // early.
    runFor(wait::BeforeSaleClear + wait::ReceiveTick);

    // Just the first answer counts: a refused frame is sent again and may have collected several
    // "?" by now. With no answer, substr gives an empty text, which matches the case that expects
    // none.
    EXPECT_EQ(box.answers().substr(0, 1), c.answer);
    const domain::pumpfile::PumpFileContents after = domain::pumpfile::PumpFile(framePump).contents();
    EXPECT_EQ(after.read(k::Status), c.statusAfter);
    EXPECT_EQ(after.read(k::IdleToDisp), c.saleAfter);
    if (*c.errorLine)
        EXPECT_GE(errorsWith(c.errorLine), 1) << ::testing::PrintToString(errorLog);
    else
        EXPECT_TRUE(errorLog.empty()) << ::testing::PrintToString(errorLog);
}

// The sale cases rest on 20 litres at 10.00, which is 200.00. A sale of 200.90 is 0.90 off and
// taken, one of 201.50 is 1.50 off and refused. The eight-byte delivery start still decodes as a
// delivery start, since that layout allows longer frames, yet it must get no answer and change
// nothing. A sale with none pending is acknowledged so that the box stops sending it, but leaves
// the file as it was.
INSTANTIATE_TEST_SUITE_P(
    Frames, PetroFrame,
    ::testing::Values(
        FrameCase{"StatusIdleKeepsMoney", statusMessage(1, false), true, "Money", "!", "Money", true, ""},
        FrameCase{"StatusIdleEndsAnError", statusMessage(1, false), false, "Error", "!", "Idle", false, ""},
        FrameCase{"StatusErrorDuringASaleFilesDisp", statusMessage(1, true), true, "Call", "!", "Disp", true, ""},
        FrameCase{"StatusErrorFilesError", statusMessage(1, true), false, "Idle", "!", "Error", false, ""},
        FrameCase{"PowerOn", boxMessage(letter::PowerOn, 1), false, "Idle", "!", "Idle", false, "Pump power fail : "},
        FrameCase{"BoxPowerFail", assembleFrame('O', BoxAddress, "0", SendCheck::Xor), false, "Idle", "!", "Idle",
                  false, "Box power fail : "},
        FrameCase{"PumpError", boxMessage(letter::PumpError, 1, "0"), false, "Idle", "!", "Idle", false,
                  "Pump Error Received  : "},
        FrameCase{"DeliveryStart", boxMessage(letter::DeliveryStart, 1), false, "Call", "!", "Disp", true, ""},
        FrameCase{"EightByteDeliveryStartChangesNothing", boxMessage(letter::DeliveryStart, 1, "0"), false, "Call", "",
                  "Call", false, ""},
        FrameCase{"SaleWithin90Cents", fiveDigitSale(20.00, 200.90), true, "Money", "!", "Idle", true, ""},
        FrameCase{"SaleOffByMoreThanOneUnit", fiveDigitSale(20.00, 201.50), true, "Money", "?", "Money", true,
                  "Unknown String Send : "},
        FrameCase{"SaleOfNoPendingDelivery", fiveDigitSale(20.00, 200.00), false, "Idle", "!", "Idle", false, ""},
        FrameCase{"UnknownLetter", boxMessage('X', 1, "0"), false, "Idle", "?", "Idle", false,
                  "Unknown String Send : "},
        FrameCase{"BadCheck", testing::simulators::petrotec::MultiplexerBox::withBadCheck(statusMessage(1, false)),
                  false, "Error", "?", "Error", false, "Unknown String Send : "}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::till::drivers::petrotec
