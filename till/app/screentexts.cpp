/*
 * Pairs the lines of a language's caption file with the main screen's controls purely by position.
 * screenCaptionTargets builds the control list once, and LoadScreenTexts gives entry n the text of
 * line n. The list's order is thus the file's format: an entry inserted in the middle shifts the
 * captions after it.
 */
#include "till/app/screentexts.h"

#include "platform/lang/captionfile.h"
#include "platform/lang/language.h"

#include <algorithm>

namespace qem::till::app {

const std::vector<ScreenCaption>& screenCaptionTargets()
{
    static const std::vector<ScreenCaption> targets = [] {
        std::vector<ScreenCaption> list;
        for (int pump = 1; pump <= 32; ++pump)
            list.push_back({(pump <= 16 ? "p" : "P") + std::to_string(pump), -1, {}});
        for (int column = 0; column <= 6; ++column)
            list.push_back({"DBGrid1", column, {}});
        for (const char* name : {"Flashing", "lblSub", "lblVAT", "lblTotal", "lblTextChange", "F1", "F2", "F3", "F4",
                                 "F5", "F6", "F7", "F8", "f9", "F10", "lblShift", "lblUser", "lblTextDate",
                                 "lblTextTime"})
            list.push_back({name, -1, {}});
        return list;
    }();
    return targets;
}

std::vector<ScreenCaption> LoadScreenTexts(std::string_view languageName)
{
    std::vector<ScreenCaption> captions;
    const auto language = lang::Language::fromSetting(languageName);
    if (language.isBuiltIn())
        return captions;
    const auto file = lang::CaptionFile::read(language, "Mainscreen.Txt");
    const auto& targets = screenCaptionTargets();
    // A short file captions only the first targets; lines beyond the list are ignored.
    const std::size_t count = std::min(file.lines().size(), targets.size());
    for (std::size_t line = 0; line < count; ++line) {
        captions.push_back(targets[line]);
        captions.back().text = file.lines()[line];
    }
    return captions;
}

}  // namespace qem::till::app
