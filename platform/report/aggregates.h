#pragma once
// The running SUM and COUNT of one scope of a report: a group (restarting with each group), a
// linked detail's rows for one master row, or the whole report. Every number and money field of
// the rows is summed, and so is every value the report defines by name; money stays exact.

#include "platform/db/value.h"
#include "platform/report/rows.h"
#include "platform/text/currency.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qem::report {

// A value computed from a row that totals may sum: SUM(invtotal - paytotal).
struct NamedValue {
    std::string name;
    std::function<double(const Row&)> compute;
};

class Aggregates {
public:
    // Adds the current row of `source` and the report's named values for it.
    void add(const RowSource& source, const std::vector<NamedValue>& values);
    void reset();

    int count() const { return count_; }
    // ReportError for a name that is neither a summed field nor a named value.
    double sum(std::string_view name) const;
    // The exact sum of a money field.
    text::Currency moneySum(std::string_view name) const;
    // The sum as the value an item prints: money for money fields, a number otherwise.
    db::Value sumValue(std::string_view name) const;

private:
    struct Total {
        bool money = false;
        text::Currency exact;
        double number = 0;
    };
    const Total& total(std::string_view name) const;

    int count_ = 0;
    std::unordered_map<std::string, Total> totals_;
};

}  // namespace qem::report
