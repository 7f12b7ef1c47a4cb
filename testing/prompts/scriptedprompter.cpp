/*
 * Plays back a queue of expected prompts and reports differences as test failures that let the
 * test go on. The expect methods append steps; show and input describe the prompt they get and
 * pass take a comparison, and take removes the front step and returns it only when it matches.
 * Without a match, show answers as a dismissed box would and input as a cancelled one. verify
 * reports the steps left over, and the destructor calls it as well.
 */
#include "testing/prompts/scriptedprompter.h"

#include "platform/db/transaction.h"

#include <gtest/gtest.h>

namespace qem::testing::prompts {
namespace {

// Only line breaks are escaped; quotes inside the text stay as they are, so the result is for
// reading and not for parsing back.
std::string visible(std::string_view text)
{
    std::string result = "\"";
    for (char c : text) {
        if (c == '\n')
            result += "\\n";
        else if (c == '\r')
            result += "\\r";
        else
            result += c;
    }
    return result + "\"";
}

const char* buttonsText(ui::Buttons buttons)
{
    switch (buttons) {
    case ui::Buttons::Ok:
        return "[OK]";
    case ui::Buttons::Yes:
        return "[Yes]";
    case ui::Buttons::YesNo:
        return "[Yes No]";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new enumerator is not handled.
    return "";
}

const char* answerText(ui::Answer answer)
{
    switch (answer) {
    case ui::Answer::Ok:
        return "OK";
    case ui::Answer::Yes:
        return "Yes";
    case ui::Answer::No:
        return "No";
    }
    return "";
}

bool offers(ui::Buttons buttons, ui::Answer answer)
{
    switch (buttons) {
    case ui::Buttons::Ok:
        return answer == ui::Answer::Ok;
    case ui::Buttons::Yes:
        return answer == ui::Answer::Yes;
    case ui::Buttons::YesNo:
        return answer == ui::Answer::Yes || answer == ui::Answer::No;
    }
    return false;
}

// What a person closing the box without a choice gets: the only button, or No.
ui::Answer dismissed(ui::Buttons buttons)
{
    switch (buttons) {
    case ui::Buttons::Ok:
        return ui::Answer::Ok;
    case ui::Buttons::Yes:
        return ui::Answer::Yes;
    case ui::Buttons::YesNo:
        return ui::Answer::No;
    }
    return ui::Answer::No;
}

std::string lowerCaption(ui::MessageKind kind)
{
    std::string caption = ui::captionOf(kind);
    // Shifts the first letter by the distance between the cases: 'E' is 69, and 69 - 65 + 97 gives
    // 101, 'e'. The caption must not be empty and must start with a capital from A to Z.
    caption[0] = static_cast<char>(caption[0] - 'A' + 'a');
    return caption;
}

void failAt(const std::source_location& where, const std::string& text)
{
    // Reports at the line of the test that scripted the prompt instead of at this one.
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << text;
}

}  // namespace

std::string describe(const ui::Message& message)
{
    return lowerCaption(message.kind) + " box " + visible(message.text) + " " + buttonsText(message.buttons);
}

std::string describe(const ui::InputRequest& request)
{
    return std::string(request.secret ? "secret " : "") + "input box " + visible(request.caption) + " / " +
           visible(request.prompt) + " default " + visible(request.defaultText);
}

std::string ScriptedPrompter::describeStep(const Step& step)
{
    // A step holds either a message or a request, so without a message the request is there to
    // read.
    if (!step.message)
        return describe(*step.request);
    return step.textIsPrefix ? describe(*step.message) + " (its beginning)" : describe(*step.message);
}

ScriptedPrompter::~ScriptedPrompter()
{
    verify();
}

ScriptedPrompter& ScriptedPrompter::expect(ui::Message message, ui::Answer answer, std::source_location where)
{
    // Checked while scripting, so the failure points at the wrong script line even if the box is
    // never shown. The step is queued all the same.
    if (!offers(message.buttons, answer))
        failAt(where, "Scripted answer " + std::string(answerText(answer)) + " is not a button of " +
                          describe(message));
    script_.push_back({std::move(message), answer, std::nullopt, std::nullopt, where, false});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectError(std::string text, std::source_location where)
{
    return expect({ui::MessageKind::Error, std::move(text), ui::Buttons::Ok}, ui::Answer::Ok, where);
}

ScriptedPrompter& ScriptedPrompter::expectWarning(std::string text, std::source_location where)
{
    return expect({ui::MessageKind::Warning, std::move(text), ui::Buttons::Ok}, ui::Answer::Ok, where);
}

ScriptedPrompter& ScriptedPrompter::expectInformation(std::string text, std::source_location where)
{
    return expect({ui::MessageKind::Information, std::move(text), ui::Buttons::Ok}, ui::Answer::Ok, where);
}

ScriptedPrompter& ScriptedPrompter::expectYesNo(ui::MessageKind kind, std::string text, ui::Answer answer,
                                                std::source_location where)
{
    return expect({kind, std::move(text), ui::Buttons::YesNo}, answer, where);
}

ScriptedPrompter& ScriptedPrompter::expectErrorStartingWith(std::string prefix, std::source_location where)
{
    // Queued directly, because expect makes steps that compare the whole text.
    script_.push_back({ui::Message{ui::MessageKind::Error, std::move(prefix), ui::Buttons::Ok}, ui::Answer::Ok,
                       std::nullopt, std::nullopt, where, true});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectInput(ui::InputRequest request, std::optional<std::string> answer,
                                                std::source_location where)
{
    // The button answer is only a filler here; input reads the text answer, where nothing means
    // Cancel.
    script_.push_back({std::nullopt, ui::Answer::Ok, std::move(request), std::move(answer), where, false});
    return *this;
}

void ScriptedPrompter::verify()
{
    for (const Step& step : script_)
        failAt(step.where, "Expected prompt was never shown: " + describeStep(step));
    // Emptied so that the destructor does not report the same steps again after a test has called
    // verify itself.
    script_.clear();
}

std::optional<ScriptedPrompter::Step> ScriptedPrompter::take(const std::string& shown,
                                                             const std::function<bool(const Step&)>& isShown)
{
    // Recorded before the checks, so shown() also lists prompts that were not expected.
    shown_.push_back(shown);
    // A window's event loop would run other work (a forecourt poll) inside the transaction.
    if (db::transactionOpen())
        ADD_FAILURE() << "Prompt shown while a transaction is open: " << shown;
    if (script_.empty()) {
        // No step is left to give a script line, so this failure is reported here and the prompt's
        // text has to identify it.
        ADD_FAILURE() << "Unexpected prompt: " << shown;
        return std::nullopt;
    }
    Step step = std::move(script_.front());
    // Removed before the comparison. With A, B and C scripted and A, X and C shown, X uses up B
    // and fails once, and C still matches.
    script_.pop_front();
    if (!isShown(step)) {
        failAt(step.where, "Unexpected prompt: " + shown + "\n  expected: " + describeStep(step));
        return std::nullopt;
    }
    return step;
}

ui::Answer ScriptedPrompter::show(const ui::Message& message)
{
    const std::optional<Step> step =
        take(describe(message), [&](const Step& scripted) {
            // A step for an input box has no message and so never equals the one shown. The test
            // also ensures that the lines below have a message to read.
            if (!scripted.message || !scripted.textIsPrefix)
                return scripted.message == message;
            // The prefix "Cannot open" accepts "Cannot open: disk full", but only in a box of the
            // same kind with the same buttons.
            return scripted.message->kind == message.kind && scripted.message->buttons == message.buttons &&
                   message.text.starts_with(scripted.message->text);
        });
    return step ? step->answer : dismissed(message.buttons);
}

std::optional<std::string> ScriptedPrompter::input(const ui::InputRequest& request)
{
    const std::optional<Step> step =
        take(describe(request), [&](const Step& scripted) { return scripted.request == request; });
    // A scripted Cancel and an unexpected prompt both return nothing; only the recorded failure
    // tells them apart.
    return step ? step->inputAnswer : std::nullopt;
}

}  // namespace qem::testing::prompts
