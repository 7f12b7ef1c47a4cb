/*
 * Keeps one running total per name, filled row by row through add and read through total, on which
 * the three sum methods rest. A money total holds an exact amount and a double derived from it;
 * other totals hold just the double. Names are put in upper case both when stored and when looked
 * up.
 */
#include "platform/report/aggregates.h"

#include "platform/report/errors.h"
#include "platform/text/characters.h"

namespace qem::report {

void Aggregates::add(const RowSource& source, const std::vector<NamedValue>& values)
{
    ++count_;
    const auto& names = source.fieldNames();
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        const db::Value value = source.value(index);
        switch (value.kind()) {
        case db::Value::Kind::Money: {
            Total& total = totals_[source.comparableName(index)];
            total.money = true;
            total.exact += text::Currency::fromRaw(value.asMoney().units);
            // Taken from the exact sum each time, so rounding errors do not build up in the
            // double.
            total.number = total.exact.toDouble();
            break;
        }
        case db::Value::Kind::Integer:
        case db::Value::Kind::Float:
            totals_[source.comparableName(index)].number += value.asFloat();
            break;
        case db::Value::Kind::Null:
            // Enters the name with a zero total, so a field that is null in each row sums to 0
            // instead of being reported as unknown.
            totals_.try_emplace(source.comparableName(index));
            break;
        default:
            break;
        }
    }
    const Row row = source.row();
    for (const NamedValue& value : values)
        totals_[text::upperAsciiLetters(value.name)].number += value.compute(row);
}

void Aggregates::reset()
{
    count_ = 0;
    // The names and their money flags survive, so a restarted group with no rows yet still gives a
    // money field's sum as money.
    for (auto& [name, total] : totals_)
        total = Total{total.money, {}, 0};
}

const Aggregates::Total& Aggregates::total(std::string_view name) const
{
    static const Total none;
    const auto found = totals_.find(text::upperAsciiLetters(name));
    if (found != totals_.end())
        return found->second;
    // Before the first row the field names have not been seen, so an unknown name cannot be told
    // from a valid one and gives zero.
    if (count_ == 0)
        return none;
    throw ReportError("The report sums " + std::string(name) + ", which is neither a number field nor a value it defines");
}

double Aggregates::sum(std::string_view name) const
{
    return total(name).number;
}

text::Currency Aggregates::moneySum(std::string_view name) const
{
    const Total& found = total(name);
    return found.money ? found.exact : text::Currency::fromDouble(found.number);
}

db::Value Aggregates::sumValue(std::string_view name) const
{
    const Total& found = total(name);
    if (found.money)
        return db::Value(db::MoneyUnits{found.exact.raw()});
    return db::Value(found.number);
}

}  // namespace qem::report
