#pragma once
// The incremental search of a pick list: the keys typed move to the first row whose text in the
// search column is at or after them, compared without regard to case.

#include "common/tablemodel/tablemodel.h"

#include <string>

namespace qem::tablemodel {

// The keys a search text takes besides the letters, which every search takes.
struct SearchKeys {
    bool blanks = false;
    bool digits = false;
};

// The typed text: letters in lower case, and blanks and digits where the search takes them.
class TypeAhead {
public:
    explicit TypeAhead(SearchKeys keys = {}) : keys_(keys) {}

    // A letter is added in lower case, a blank or a digit as typed when the search takes it;
    // Backspace takes the last character off; other keys change nothing. True when the text
    // changed.
    bool type(char key);
    bool backspace();
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    SearchKeys keys_;
    std::string text_;
};

// The first row whose text in `column` is at or after `text` without regard to case; the last
// row when every one is before it; -1 when there are no rows.
int nearestRow(const TableModel& rows, int column, const std::string& text);

}  // namespace qem::tablemodel
