#pragma once
// SQL for walking a table in the order of an index: ORDER BY clauses and the conditions "after
// this row" / "at or after these key values" that let a cursor read page by page without
// holding a statement open between calls. Blank (NULL) values sort first.

#include "platform/db/value.h"

#include <string>
#include <vector>

namespace qem::db::detail {

struct OrderColumn {
    std::string sql;  // quoted column, or the row identity as the final tie-break
    int field = -1;   // position in the record; -1 for the row identity
    bool caseInsensitive = false;
    bool descending = false;
};

enum class Relation { After, AtOrAfter, Before, AtOrBefore };

// ORDER BY list of the columns (reversed: the walk backwards).
std::string orderBy(const std::vector<OrderColumn>& columns, bool reversed);

// The column equals the value (is blank for a blank), in a form an index on the column serves.
// Appends the parameter it uses to `binds`.
std::string equalTo(const OrderColumn& column, const Value& value, std::vector<Value>& binds);

// A condition on the leading columns: rows that come `relation` to `values` in the order.
// Appends the parameters it uses to `binds`.
std::string comparison(const std::vector<OrderColumn>& columns, const std::vector<Value>& values, Relation relation,
                       std::vector<Value>& binds);

}  // namespace qem::db::detail
