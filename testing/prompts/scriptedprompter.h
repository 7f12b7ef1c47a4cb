#pragma once
// A Prompter for tests: it answers from a script of the prompts a test expects, in order. A
// prompt that differs from the next one scripted, a prompt with nothing scripted, a scripted
// prompt never shown, and a prompt shown while a transaction is open each fail the running test
// with the prompt's text.

#include "platform/ui/prompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace qem::testing::prompts {

class ScriptedPrompter final : public ui::Prompter {
public:
    ScriptedPrompter() = default;
    // Reports every scripted prompt that was never shown.
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // The next box expected and the button to press; the button must be one the box offers.
    ScriptedPrompter& expect(ui::Message message, ui::Answer answer,
                             std::source_location where = std::source_location::current());
    ScriptedPrompter& expectError(std::string text, std::source_location where = std::source_location::current());
    ScriptedPrompter& expectWarning(std::string text, std::source_location where = std::source_location::current());
    ScriptedPrompter& expectInformation(std::string text,
                                        std::source_location where = std::source_location::current());
    ScriptedPrompter& expectYesNo(ui::MessageKind kind, std::string text, ui::Answer answer,
                                  std::source_location where = std::source_location::current());
    // An error box whose text begins with `prefix`, for a message that carries a failure's own words.
    ScriptedPrompter& expectErrorStartingWith(std::string prefix,
                                              std::source_location where = std::source_location::current());

    // The next input box expected and its answer; nothing stands for Cancel.
    ScriptedPrompter& expectInput(ui::InputRequest request, std::optional<std::string> answer,
                                  std::source_location where = std::source_location::current());

    // Reports the scripted prompts not shown so far and forgets them.
    void verify();

    // Every prompt shown, described as in failure messages, in order.
    const std::vector<std::string>& shown() const { return shown_; }

    ui::Answer show(const ui::Message& message) override;
    std::optional<std::string> input(const ui::InputRequest& request) override;

private:
    struct Step {
        std::optional<ui::Message> message;
        ui::Answer answer = ui::Answer::Ok;
        std::optional<ui::InputRequest> request;
        std::optional<std::string> inputAnswer;
        std::source_location where;
        bool textIsPrefix = false;
    };

    static std::string describeStep(const Step& step);

    // The next step when it is the prompt shown, else reports the mismatch; a mismatched step is
    // used up so that one wrong prompt does not fail every later one.
    std::optional<Step> take(const std::string& shown, const std::function<bool(const Step&)>& isShown);

    std::deque<Step> script_;
    std::vector<std::string> shown_;
};

// A prompt as failure messages show it, with line breaks made visible:
// error box "Line one\n\rLine two" [OK]     input box "Caption" / "Prompt" default "1"
std::string describe(const ui::Message& message);
std::string describe(const ui::InputRequest& request);

}  // namespace qem::testing::prompts
