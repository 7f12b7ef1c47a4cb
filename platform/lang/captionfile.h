#pragma once
// A window's caption file: one caption per line, in the order the window gives its controls.
// Lines end in CR LF, LF or CR; the text of each line is kept as the file's bytes.

#include "platform/lang/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::lang {

class CaptionFile {
public:
    // Reads `fileName` of the language's folder. Nothing is read for the built-in language; a
    // file that is missing or cannot be read leaves isRead() false. Throws qem::paths::PathError
    // only for a `fileName` that is not a plain file name.
    static CaptionFile read(const Language& language, std::string_view fileName);

    bool isRead() const { return read_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // Line `number` (counted from 1), or `builtIn` when the file was not read or is shorter: the
    // controls past the end of a short file keep their own texts.
    std::string caption(std::size_t number, std::string_view builtIn) const;

private:
    bool read_ = false;
    std::vector<std::string> lines_;
};

}  // namespace qem::lang
