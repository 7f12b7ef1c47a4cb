#pragma once
// What the range dialogs browse: the numbers of a table's rows in the table's key order (the
// accounts, the stock items or the attendants), starting on the first row.

#include <optional>
#include <string_view>
#include <vector>

namespace qem::till::reports {

class RangeBrowser {
public:
    enum class Move { Moved, AtEnd, AtStart };

    // Reads the numbers at once; throws the engine's errors when the table cannot be read.
    RangeBrowser(std::string_view alias, std::string_view table, std::string_view numberField);

    // The current row's number; nothing for a table without rows.
    std::optional<double> current() const;
    // To the next row; AtEnd, staying where it is, when there is none.
    Move next();
    // To the previous row; AtStart when there is none.
    Move prior();

private:
    std::vector<double> numbers_;
    std::size_t position_ = 0;
};

}  // namespace qem::till::reports
