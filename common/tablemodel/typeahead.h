#pragma once
// The incremental search of a pick list: letters typed move to the first row whose text in the
// search column is at or after them, compared without regard to case.

#include "common/tablemodel/tablemodel.h"

#include <string>

namespace qem::tablemodel {

// The typed text: letters only, in lower case.
class TypeAhead {
public:
    // A letter is added in lower case, Backspace takes the last one off; other keys change
    // nothing. True when the text changed.
    bool letter(char typed);
    bool backspace();
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The first row whose text in `column` is at or after `text` without regard to case; the last
// row when every one is before it; -1 when there are no rows.
int nearestRow(const TableModel& rows, int column, const std::string& text);

}  // namespace qem::tablemodel
