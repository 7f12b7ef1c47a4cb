/*
 * Reads a table's numbers once into memory and then steps a position through them, so later
 * changes to the table do not show.
 */
#include "till/reports/rangebrowser.h"

#include "domain/printing/reportlines.h"
#include "platform/db/table.h"

namespace qem::till::reports {

RangeBrowser::RangeBrowser(std::string_view alias, std::string_view table, std::string_view numberField)
{
    db::Table rows(alias, table);
    domain::printing::forEachRow(rows,
                                 [&](db::Table& row) { numbers_.push_back(row.fieldByName(numberField).asFloat()); });
}

std::optional<double> RangeBrowser::current() const
{
    if (numbers_.empty())
        return std::nullopt;
    return numbers_[position_];
}

RangeBrowser::Move RangeBrowser::next()
{
    // Adding to the position keeps an empty list right: size() - 1 would wrap around in unsigned
    // arithmetic.
    if (position_ + 1 >= numbers_.size())
        return Move::AtEnd;
    ++position_;
    return Move::Moved;
}

RangeBrowser::Move RangeBrowser::prior()
{
    if (position_ == 0)
        return Move::AtStart;
    --position_;
    return Move::Moved;
}

}  // namespace qem::till::reports
