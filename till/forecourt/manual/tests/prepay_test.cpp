/*
 * Tests the choice of hoses offered, the pre-pay and authorise-only desk, and the settings that
 * decide which dialogs open. A desk is called in the order a cashier fills in the dialog: pump
 * number, grade, amount, then Enter in the litres box. What it decides lands in the shared pump
 * states, as PumpManualAuth for authorise-only, or as PumpPreset with PumpPresetPending for
 * pre-pay. The tests therefore check those states after each step, mainly to show that nothing
 * reaches a pump before the last one.
 */
#include "domain/pumpfile/pumpfile.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/manual/authorisemethod.h"
#include "till/forecourt/manual/prepay.h"
#include "till/forecourt/manual/tests/prepaycounter.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <set>

namespace qem::till::forecourt::manual::testing {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// With protocol 1 the code alone decides: 240 lists two hoses though the count is 1, and 0 or 151
// list none though the count is 4. Protocol 4 gives hose 1 whatever the code and count. With code
// 0, protocols 5, 6, 7, 9, 11 and 12 follow the hose count, so protocol 6 with 3 hoses lists 1, 2
// and 3.
TEST(ListedHoses, FollowTheDispenserCodeWithTheAgwAndWayneOverrides)
{
    struct Case {
        int code;
        int protocol;
        int hoseCount;
        std::vector<int> hoses;
    } const cases[] = {
        {150, 1, 4, {1, 2, 3, 4}}, {153, 1, 1, {1}}, {156, 1, 1, {1}},    {200, 1, 1, {1}},
        {220, 1, 1, {1}},          {240, 1, 2, {1, 2}}, {260, 1, 3, {1, 2, 3}}, {0, 1, 4, {}},
        {151, 1, 4, {}},           {0, 4, 4, {1}},   {150, 4, 4, {1}},     {0, 6, 1, {1}},
        {0, 6, 2, {1, 2}},         {0, 6, 3, {1, 2, 3}}, {150, 6, 4, {1, 2, 3, 4}}, {0, 7, 1, {1}},
        {0, 5, 1, {1}},            {0, 9, 2, {1, 2}},    {0, 11, 3, {1, 2, 3}},     {0, 12, 1, {1}},
        {150, 5, 4, {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listedHoses(c.code, c.protocol, c.hoseCount), c.hoses)
            << "code " << c.code << ", protocol " << c.protocol << ", " << c.hoseCount << " hoses";
}

// Demo station, four pumps: hose 1 draws UNLEADED 95 at 22.49, hose 2 UNLEADED 93 at 22.13.
class PrePayTest : public posting::testing::PostingTest {
protected:
    PrePayTest()
    {
        // Pumps are numbered from 1. Each starts idle with code 200 and protocol 1, which lists
        // hose 1 alone despite the hose count of 4, so a pre-pay offers a single grade unless a
        // test changes the code.
        for (int pump = 1; pump <= 4; ++pump) {
            pumps[pump].PumpStatus = DispenserState::Idle;
            pumps[pump].PumpProtocol = 1;
            pumps[pump].PumpHoseCount = 4;
            domain::pumpfile::PumpFile(pump).write(k::PumpType, 200);
        }
    }

    PrePayDesk desk(bool prePayMethod) { return counter.desk(prePayMethod); }

    qem::testing::prompts::ScriptedPrompter prompter;
    // The counter's closure looks in this set at the time of the call, so a test can take presets
    // away from a pump after the fixture is built.
    std::set<int> withoutPresets;
    PrePayCounter counter{prompter, pumps, 4, [this](int pump) { return !withoutPresets.contains(pump); }};
    // Refers into counter, so it has to be declared after it.
    std::vector<std::string>& shown = counter.captions;
};

TEST_F(PrePayTest, AuthoriseOnlyMarksTheAcceptedPumpForItsNextCall)
{
    auto authorise = desk(false);
    prompter.expectError("Illegal Entry. Please Try Again !");
    EXPECT_EQ(authorise.edPumpNumberKeyPress("x"), PumpEntry::Retry);
    // No message is scripted for a number above the count, unlike 0 and text, which each bring one
    // up.
    EXPECT_EQ(authorise.edPumpNumberKeyPress("5"), PumpEntry::Retry) << "above the pump count: ignored";
    prompter.expectInformation("Pump 0 Not Set Up !\n\rPlease use another Pump !");
    EXPECT_EQ(authorise.edPumpNumberKeyPress("0"), PumpEntry::Retry);
    EXPECT_EQ(authorise.edPumpNumberKeyPress("3"), PumpEntry::Closes);
    // Checks all four pumps, so a mark left on a neighbour by one of the refused entries would
    // show as well.
    for (int pump = 1; pump <= 4; ++pump)
        EXPECT_EQ(pumps[pump].PumpManualAuth, pump == 3) << pump;
    EXPECT_FALSE(pumps[3].PumpPresetPending);
}

TEST_F(PrePayTest, PrePayNeedsAnIdlePumpWhoseDriverSendsPresets)
{
    auto prePay = desk(true);
    // Pump 2 could take a preset but is not idle. Pump 3, further down, is idle but cannot take
    // one. Each refusal therefore has a single cause and its own message.
    pumps[2].PumpStatus = DispenserState::Call;
    prompter.expectError("Pump must be Idle to Pre-Pay!");
    EXPECT_EQ(prePay.edPumpNumberKeyPress("2"), PumpEntry::Retry);
    withoutPresets.insert(3);
    prompter.expectError("Pump 3 cannot be preset from the till: no Pre-Pay!");
    EXPECT_EQ(prePay.edPumpNumberKeyPress("3"), PumpEntry::Retry);
    EXPECT_EQ(prePay.edPumpNumberKeyPress("1"), PumpEntry::Accepted);
    EXPECT_EQ(prePay.grades(), std::vector<std::string>{"UNLEADED 95"});
    // Accepting a pump for pre-pay does not authorise it, which is what separates this dialog from
    // the authorise-only one.
    EXPECT_FALSE(pumps[1].PumpManualAuth);
}

TEST_F(PrePayTest, ListsEachListedHosesGradeAndNoneForAnUnknownCode)
{
    domain::pumpfile::PumpFile(1).write(k::PumpType, 150);
    // Code 77 lists no hoses, so the pump itself is accepted but has no grade to choose.
    domain::pumpfile::PumpFile(2).write(k::PumpType, 77);
    auto prePay = desk(true);
    ASSERT_EQ(prePay.edPumpNumberKeyPress("1"), PumpEntry::Accepted);
    EXPECT_EQ(prePay.grades().size(), 4u);
    EXPECT_EQ(prePay.grades()[1], "UNLEADED 93");
    ASSERT_EQ(prePay.edPumpNumberKeyPress("2"), PumpEntry::Accepted);
    EXPECT_TRUE(prePay.grades().empty()) << "pump 1's grades are not offered for pump 2";
    prompter.expectError("Please Choose a Grade !");
    // Row 0 does not exist in an empty list. The desk answers with a message and no price, and
    // without a price the amount below yields no litres.
    EXPECT_FALSE(prePay.lstGradesKeyPress(0));
    EXPECT_FALSE(prePay.edCurrencyChange("50.00")) << "no price chosen: nothing is worked out";
}

TEST_F(PrePayTest, TheAmountPresetsThePumpOnlyOnEnterInTheLitresBox)
{
    auto prePay = desk(true);
    ASSERT_EQ(prePay.edPumpNumberKeyPress("2"), PumpEntry::Accepted);
    EXPECT_EQ(prePay.lstGradesKeyPress(0), "R  22.49");
    // 80.00 / 22.49 = 3.5571..., shown to three decimals as 3.557. The next change replaces it:
    // 50.00 / 22.49 = 2.2232..., shown as 2.223.
    EXPECT_EQ(prePay.edCurrencyChange("80.00"), "3.557");
    EXPECT_EQ(prePay.edCurrencyChange("50.00"), "2.223");
    // Enter in the amount box returns the text rewritten with two decimals.
    EXPECT_EQ(prePay.edCurrencyKeyPress("50"), "50.00");
    EXPECT_TRUE(prePay.edCurrencyExit("50.00"));
    EXPECT_EQ(pumps[2].PumpPreset, PumpState{}.PumpPreset) << "typing reaches the pump only when completed";
    EXPECT_FALSE(pumps[2].PumpPresetPending);
    prePay.edLitersKeyPress("50.00");
    EXPECT_TRUE(pumps[2].PumpPresetPending);
    // Slot 1 holds the price, slot 3 the litres and slot 4 the money. The litres are the full
    // quotient, not the 2.223 that was shown.
    EXPECT_DOUBLE_EQ(pumps[2].PumpPreset[1], 22.49);
    EXPECT_DOUBLE_EQ(pumps[2].PumpPreset[3], 50.0 / 22.49);
    EXPECT_DOUBLE_EQ(pumps[2].PumpPreset[4], 50.0);
    EXPECT_EQ(shown, std::vector<std::string>{"PrePay:2:50.00"});
}

// Typed and changed, then cancelled (the dialog closed without Enter in the litres box), or
// typed on a pump the box no longer shows: the pumps stay as they were.
TEST_F(PrePayTest, ACancelledPrePayLeavesEveryPumpAsItWas)
{
    // Seeds an older preset of one litre, so that "unchanged" can be told apart from a preset
    // cleared to its defaults.
    pumps[3].PumpPreset[1] = 22.49;
    pumps[3].PumpPreset[3] = 1.0;
    pumps[3].PumpPreset[4] = 22.49;
    const auto before = pumps[3].PumpPreset;
    {
        // This desk is destroyed without Enter in the litres box, which stands for a cancelled
        // dialog.
        auto prePay = desk(true);
        ASSERT_EQ(prePay.edPumpNumberKeyPress("3"), PumpEntry::Accepted);
        ASSERT_TRUE(prePay.lstGradesKeyPress(0));
        prePay.edCurrencyChange("80.00");
        prePay.edCurrencyChange("90.00");
        EXPECT_TRUE(prePay.edCurrencyExit("90.00"));
    }
    EXPECT_EQ(pumps[3].PumpPreset, before);
    EXPECT_FALSE(pumps[3].PumpPresetPending);

    auto prePay = desk(true);
    ASSERT_EQ(prePay.edPumpNumberKeyPress("3"), PumpEntry::Accepted);
    ASSERT_TRUE(prePay.lstGradesKeyPress(0));
    prePay.edCurrencyChange("90.00");
    pumps[4].PumpStatus = DispenserState::Call;
    prompter.expectError("Pump must be Idle to Pre-Pay!");
    // The refused pump 4 also ends the acceptance of pump 3. Enter must then preset neither: pump
    // 3 is no longer the one shown, and pump 4 was not accepted.
    EXPECT_EQ(prePay.edPumpNumberKeyPress("4"), PumpEntry::Retry);
    prePay.edLitersKeyPress("90.00");
    EXPECT_FALSE(pumps[3].PumpPresetPending) << "pump 3 is not the pump the box shows";
    EXPECT_FALSE(pumps[4].PumpPresetPending);
    EXPECT_EQ(pumps[3].PumpPreset, before);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PrePayTest, APumpWithAPrePayWaitingIsRefusedAndKeepsIt)
{
    auto first = desk(true);
    completePrePay(first, 2, "50.00");
    ASSERT_TRUE(pumps[2].PumpPresetPending);
    const auto paid = pumps[2].PumpPreset;

    // A new desk knows nothing of the first one. The refusal comes from PumpPresetPending in the
    // shared pump states, so it also holds after the dialog is closed and reopened.
    auto second = desk(true);
    prompter.expectError("Pump 2 already has a Pre-Pay waiting!");
    EXPECT_EQ(second.edPumpNumberKeyPress("2"), PumpEntry::Retry);
    // With no pump accepted, neither the amount nor Enter does anything, and the money already
    // paid stays on the pump.
    EXPECT_FALSE(second.edCurrencyChange("80.00"));
    second.edLitersKeyPress("80.00");
    EXPECT_EQ(pumps[2].PumpPreset, paid);
    EXPECT_EQ(shown, std::vector<std::string>{"PrePay:2:50.00"});
}

TEST_F(PrePayTest, NoAmountOrAnAmountNotWorkedOutPresetsNothing)
{
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // the amount box's texts in turn
        const char* atEnter;
    } const cases[] = {
        {"zero", {"0.00"}, "0.00"},
        {"changed to text after a calculation", {"50.00", "50.00x"}, "50.00x"},
        {"nothing typed", {}, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pump with a pre-pay waiting is refused, so without this reset one failing case would
        // make the following ones fail too.
        pumps[2].PumpPresetPending = false;
        auto prePay = desk(true);
        ASSERT_EQ(prePay.edPumpNumberKeyPress("2"), PumpEntry::Accepted);
        ASSERT_TRUE(prePay.lstGradesKeyPress(0));
        for (const std::string& text : c.typed)
            prePay.edCurrencyChange(text);
        prePay.edLitersKeyPress(c.atEnter);
        EXPECT_FALSE(pumps[2].PumpPresetPending);
    }
    EXPECT_TRUE(shown.empty());
    auto prePay = desk(true);
    prompter.expectError("Please Enter an Amount!");
    EXPECT_FALSE(prePay.edCurrencyExit("0.00"));
}

using AuthoriseMethod = posting::testing::PostingTest;

// With both methods on, the authorise-only dialog comes first in the list, and the comparison
// checks that order.
TEST_F(AuthoriseMethod, F10OpensTheDialogOfEachMethodSwitchedOn)
{
    struct Case {
        bool authorise;
        bool prePay;
        std::vector<AuthoriseDialog> dialogs;
    } const cases[] = {
        {false, false, {}},
        {true, false, {AuthoriseDialog::AuthoriseOnly}},
        {false, true, {AuthoriseDialog::PrePay}},
        {true, true, {AuthoriseDialog::AuthoriseOnly, AuthoriseDialog::PrePay}},
    };
    auto settings = core::tillSettingsFile();
    for (const Case& c : cases) {
        settings.write(settings::qempos::Protocol::Authorise, c.authorise);
        settings.write(settings::qempos::Protocol::PrePay, c.prePay);
        EXPECT_EQ(f10Dialogs(settings), c.dialogs) << c.authorise << c.prePay;
    }
}

TEST_F(AuthoriseMethod, CtrlTSwapsTheMethodsOnOkAndTwiceReturnsToTheStart)
{
    auto settings = core::tillSettingsFile();
    settings.write(settings::qempos::Protocol::Authorise, true);
    // The switch starts from exactly one method on. The wording of the question shows which one,
    // so the two texts are not interchangeable.
    settings.write(settings::qempos::Protocol::PrePay, false);
    qem::testing::prompts::ScriptedPrompter prompter;
    const std::string toPrePay = "You are changing the authorise method from Manual Authorise to PrePay.";
    const std::string toManual = "You are changing the authorise method from PrePay to Manual Authorise.";

    prompter.expectYesNo(ui::MessageKind::Information, toPrePay, ui::Answer::No);
    EXPECT_FALSE(switchAuthoriseMethod(settings, prompter));
    // Reads the settings back instead of relying on the return value, since a refused switch must
    // also leave them untouched.
    EXPECT_EQ(f10Dialogs(settings), std::vector{AuthoriseDialog::AuthoriseOnly}) << "No writes nothing";

    prompter.expectYesNo(ui::MessageKind::Information, toPrePay, ui::Answer::Yes);
    EXPECT_TRUE(switchAuthoriseMethod(settings, prompter));
    // One switch turns PrePay on and Authorise off. If it changed just one of the two flags, this
    // list would hold both dialogs or none.
    EXPECT_EQ(f10Dialogs(settings), std::vector{AuthoriseDialog::PrePay});

    prompter.expectYesNo(ui::MessageKind::Information, toManual, ui::Answer::Yes);
    EXPECT_TRUE(switchAuthoriseMethod(settings, prompter));
    EXPECT_EQ(f10Dialogs(settings), std::vector{AuthoriseDialog::AuthoriseOnly});
}

}  // namespace
}  // namespace qem::till::forecourt::manual::testing
