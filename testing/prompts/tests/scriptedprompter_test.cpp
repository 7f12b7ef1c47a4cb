/*
 * Checks a scripted replacement for message and input boxes, both the answers it gives and the
 * complaints it makes. A test first queues the expected prompts with their answers, then makes the
 * calls a program would make, and matching prompts take the answers in order. Complaints are
 * non-fatal test failures, so EXPECT_NONFATAL_FAILURE catches them; it demands exactly one failure
 * containing the given text. Prompts left over are reported when the prompter is destroyed, so its
 * scope matters.
 */
#include "testing/prompts/scriptedprompter.h"

#include "platform/ui/messagetext.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qem::testing::prompts::testing {
namespace {

using ui::Answer;
using ui::Buttons;
using ui::MessageKind;

TEST(ScriptedPrompter, AnswersScriptedPromptsInOrder)
{
    ScriptedPrompter prompter;
    // Yes/no, input and message boxes share one queue, so the calls below must follow this order.
    prompter.expectYesNo(MessageKind::Warning, "Do you wish to Do a Shift Change", Answer::No)
        .expectInput({"Input quantity", "Total quantity for this line", "1"}, "3")
        .expectInput({"Reprint Old Receipt", "Receipt Number", ""}, std::nullopt)
        .expect({MessageKind::Confirmation, "Please Enter a Larger Amount!", Buttons::Yes}, Answer::Yes)
        .expectError("Printer Not Set up");

    EXPECT_FALSE(prompter.askYesNo(MessageKind::Warning, "Do you wish to Do a Shift Change"));
    EXPECT_EQ(prompter.inputBox("Input quantity", "Total quantity for this line", "1"), "3");
    EXPECT_EQ(prompter.input({"Reprint Old Receipt", "Receipt Number", ""}), std::nullopt);
    EXPECT_EQ(prompter.show({MessageKind::Confirmation, "Please Enter a Larger Amount!", Buttons::Yes}), Answer::Yes);
    prompter.error("Printer Not Set up");
    // Input boxes count as shown too: two of the five are inputs.
    EXPECT_EQ(prompter.shown().size(), 5u);
}

TEST(ScriptedPrompter, CancelledInputBoxGivesItsDefault)
{
    ScriptedPrompter prompter;
    // std::nullopt scripts a cancel. input() passes that on, while inputBox() turns it into the
    // default, here "0".
    prompter.expectInput({"Please input the Fuel Drop received!", "The new Quantity will automatically be added", "0"},
                         std::nullopt);
    EXPECT_EQ(prompter.inputBox("Please input the Fuel Drop received!", "The new Quantity will automatically be added",
                                "0"),
              "0");
}

TEST(ScriptedPrompter, UnscriptedPromptFailsWithItsTextAndIsDismissed)
{
    ScriptedPrompter prompter;
    // The raw string holds backslashes, not control characters, so the failure text must show the
    // line break escaped.
    EXPECT_NONFATAL_FAILURE(prompter.error(ui::joinLines({"Unable to Update!", "Try again"})),
                            R"(Unexpected prompt: error box "Unable to Update!\n\rTry again" [OK])");
    // Starts as true so that the false checked below has to come from the dismissed box.
    bool yes = true;
    EXPECT_NONFATAL_FAILURE(yes = prompter.askYesNo(MessageKind::Confirmation, "Delete?"),
                            R"(confirmation box "Delete?" [Yes No])");
    EXPECT_FALSE(yes);
    std::optional<std::string> answer = "typed";
    EXPECT_NONFATAL_FAILURE(answer = prompter.input({"Period", "Please Type in Period Number", "", true}),
                            R"(secret input box "Period" / "Please Type in Period Number" default "")");
    EXPECT_EQ(answer, std::nullopt);
}

TEST(ScriptedPrompter, PromptOtherThanScriptedFailsNamingBoth)
{
    const ui::Message scripted{MessageKind::Information, "Sale OK", Buttons::Ok};
    // Each entry differs from the scripted message in one respect: the letter case of the text,
    // the kind or the buttons.
    const ui::Message shownInstead[] = {
        {MessageKind::Information, "Sale Ok", Buttons::Ok},
        {MessageKind::Error, "Sale OK", Buttons::Ok},
        {MessageKind::Information, "Sale OK", Buttons::YesNo},
    };
    for (const ui::Message& shown : shownInstead) {
        SCOPED_TRACE(describe(shown));
        // This prompter dies at the end of the round, outside the macro, so a mismatch must use up
        // the scripted prompt or the leftover would fail the test.
        ScriptedPrompter prompter;
        prompter.expect(scripted, Answer::Ok);
        EXPECT_NONFATAL_FAILURE(prompter.show(shown), "expected: information box \"Sale OK\" [OK]");
    }

    ScriptedPrompter prompter;
    prompter.expectInput({"Period", "Please Type in Period Number", ""}, "3");
    EXPECT_NONFATAL_FAILURE(prompter.input({"Period", "Please Type in Period Number", "12"}),
                            R"(expected: input box "Period" / "Please Type in Period Number" default "")");
}

TEST(ScriptedPrompter, ScriptedPromptNeverShownFailsTheTest)
{
    // The inner braces destroy the prompter within the macro's statement, where the failure from
    // its destructor can be caught.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.expectInformation("There is not Enough Money for this Cash Drop ! ");
        },
        R"(Expected prompt was never shown: information box "There is not Enough Money for this Cash Drop ! " [OK])");
}

TEST(ScriptedPrompter, AnswerTheBoxDoesNotOfferFailsAtOnce)
{
    ScriptedPrompter prompter;
    EXPECT_NONFATAL_FAILURE(prompter.expect({MessageKind::Error, "Password Incorrect", Buttons::Ok}, Answer::No),
                            "Scripted answer No is not a button of error box \"Password Incorrect\" [OK]");
    // The refused answer still leaves the prompt in the script; otherwise this call would be an
    // unexpected prompt and fail the test.
    prompter.error("Password Incorrect");
}

}  // namespace
}  // namespace qem::testing::prompts::testing
