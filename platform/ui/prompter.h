#pragma once
// Every message box, question and input box goes through a Prompter, so logic can ask the user
// without a window of its own and a test can answer in its place.

#include <optional>
#include <string>

namespace qem::ui {

enum class MessageKind { Error, Warning, Information, Confirmation };

// The button sets the programs use: a single OK, a single Yes, or Yes and No.
enum class Buttons { Ok, Yes, YesNo };

enum class Answer { Ok, Yes, No };

struct Message {
    MessageKind kind = MessageKind::Information;
    std::string text;
    Buttons buttons = Buttons::Ok;

    bool operator==(const Message&) const = default;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string defaultText;
    // Typing is shown masked (passwords).
    bool secret = false;

    bool operator==(const InputRequest&) const = default;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a modal box and returns the button pressed. Closing a Yes/No box answers No.
    virtual Answer show(const Message& message) = 0;

    // Shows a modal input box: the text entered, or nothing when it was cancelled.
    virtual std::optional<std::string> input(const InputRequest& request) = 0;

    // Boxes with a single OK.
    void error(std::string text);
    void warning(std::string text);
    void information(std::string text);

    // A Yes/No box of the given kind; true for Yes.
    bool askYesNo(MessageKind kind, std::string text);

    // The entered text, or the default when the box was cancelled.
    std::string inputBox(std::string caption, std::string prompt, std::string defaultText);
};

// The caption a box of this kind carries: "Error", "Warning", "Information", "Confirmation".
const char* captionOf(MessageKind kind);

}  // namespace qem::ui
