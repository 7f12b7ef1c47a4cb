/*
 * Builds the convenience boxes on the two virtual calls show and input, so an implementation
 * supplies just those two.
 */
#include "platform/ui/prompter.h"

namespace qem::ui {

void Prompter::error(std::string text)
{
    show({MessageKind::Error, std::move(text), Buttons::Ok});
}

void Prompter::warning(std::string text)
{
    show({MessageKind::Warning, std::move(text), Buttons::Ok});
}

void Prompter::information(std::string text)
{
    show({MessageKind::Information, std::move(text), Buttons::Ok});
}

bool Prompter::askYesNo(MessageKind kind, std::string text)
{
    return show({kind, std::move(text), Buttons::YesNo}) == Answer::Yes;
}

std::string Prompter::inputBox(std::string caption, std::string prompt, std::string defaultText)
{
    // The default is copied into the request, not moved, because the next line still needs it
    // after a cancel. Text accepted as empty is returned empty and does not fall back to the
    // default.
    std::optional<std::string> answer = input({std::move(caption), std::move(prompt), defaultText, false});
    return answer ? std::move(*answer) : defaultText;
}

const char* captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return "Error";
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Information:
        return "Information";
    case MessageKind::Confirmation:
        return "Confirmation";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace qem::ui
