/*
 * Keeps the text of an incremental search one key at a time, and finds the row that text leads to
 * by walking the model from the top.
 */
#include "common/tablemodel/typeahead.h"

#include <algorithm>
#include <cctype>

namespace qem::tablemodel {

namespace {

std::string lowered(std::string text)
{
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool TypeAhead::type(char key)
{
    const auto typed = static_cast<unsigned char>(key);
    if (typed > 127)
        return false;
    if (std::isalpha(typed))
        text_ += static_cast<char>(std::tolower(typed));
    else if ((typed == ' ' && keys_.blanks) || (std::isdigit(typed) && keys_.digits))
        text_ += key;
    else
        return false;
    return true;
}

bool TypeAhead::backspace()
{
    if (text_.empty())
        return false;
    text_.pop_back();
    return true;
}

int nearestRow(const TableModel& rows, int column, const std::string& text)
{
    const std::string wanted = lowered(text);
    // This finds the nearest row only if the rows are sorted by this column: in anne, carol, colin
    // the text "co" passes carol and stops at row 2.
    for (int row = 0; row < rows.rowCount(); ++row)
        if (lowered(rows.text(row, column).toStdString()) >= wanted)
            return row;
    return rows.rowCount() - 1;
}

}  // namespace qem::tablemodel
