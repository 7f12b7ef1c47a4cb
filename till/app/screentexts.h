#pragma once
// The main screen's captions in the till's language: line k of Mainscreen.Txt captions the k-th
// control of a fixed list.

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::app {

struct ScreenCaption {
    std::string control;  // object name of the control, or "DBGrid1" for a grid column title
    int gridColumn = -1;  // the sale grid's column for a column title, else -1
    std::string text;
};

// The controls in the order of the file's lines, 58 in all.
const std::vector<ScreenCaption>& screenCaptionTargets();

// The captions the language's file gives, in file order. None for the built-in language, a name
// that would leave the language folder, or a file that cannot be read; a short file captions only
// the controls it reaches.
std::vector<ScreenCaption> LoadScreenTexts(std::string_view languageName);

}  // namespace qem::till::app
