#pragma once
// The stock search (TfrmSearchMain): the till's shop items in the order of their descriptions,
// and the type-ahead that moves through them as letters are typed.

#include "till/core/settings/tillsettings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qem::setup {

struct StockSearchRow {
    std::string Plunumber;
    std::string Description;
    std::string SellingPrice;
};

// Every item of the till's stock table by description, without regard to case. Throws the
// engine's errors.
std::vector<StockSearchRow> stockSearchRows(const TillSettings& settings);

// StockSearchText: letters only, in lower case.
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

// The row of the first description at or after `text` in the rows' order, compared without regard
// to case; the last row when every description is before it. Rows must be non-empty.
std::size_t nearestRow(const std::vector<StockSearchRow>& rows, const std::string& text);

}  // namespace qem::setup
