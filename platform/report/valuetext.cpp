/*
 * Turns one value into report text by branching on its kind. A non-empty mask sends numbers and
 * money through formatNumeric; otherwise each goes to the formatter for its own type. Dates and
 * times are first widened to a full date and time, because the date formatter takes nothing
 * narrower.
 */
#include "platform/report/valuetext.h"

#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/numericmask.h"

#include <chrono>
#include <cmath>

namespace qem::report {

namespace {

// Money without a mask prints as the currency format writes it ("R 12.50").
constexpr int kMoneyPrecision = 18;

clock::LocalDateTime atMidnight(db::Date date)
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::local_days(date));
}

clock::LocalDateTime onZeroDate(db::TimeOfDay time)
{
    // The date is filler for a formatter that needs one; it shows if the long time pattern itself
    // contains date letters.
    return atMidnight(db::Date{std::chrono::year(1899), std::chrono::December, std::chrono::day(30)}) + time;
}

}  // namespace

std::string valueText(const db::Value& value, std::string_view mask, const text::RegionalSettings& settings)
{
    using Kind = db::Value::Kind;
    switch (value.kind()) {
    case Kind::Null:
    case Kind::Blob:
        return {};
    case Kind::Integer:
    case Kind::Float: {
        const double number = value.asFloat();
        if (!std::isfinite(number))
            return {};
        if (!mask.empty())
            return text::formatNumeric(mask, number, settings);
        // An integer skips the general float format, which rounds to 15 significant digits:
        // 1234567890123456 would come out as 1.23456789012346E15.
        return value.kind() == Kind::Integer ? std::to_string(value.asInteger()) : text::floatToStr(number, settings);
    }
    case Kind::Money: {
        // The stored units are already ten-thousandths, so 125000 is 12.50 and no floating step
        // touches the amount.
        const auto money = text::Currency::fromRaw(value.asMoney().units);
        if (!mask.empty())
            return text::formatNumeric(mask, money, settings);
        return text::floatToStrF(money, text::FloatFormat::Currency, kMoneyPrecision, settings.currencyDecimals, settings);
    }
    case Kind::Date:
        return text::dateToStr(atMidnight(value.asDate()), settings);
    case Kind::Time:
        return text::timeToStr(onZeroDate(value.asTime()), settings);
    case Kind::DateTime:
        return text::dateToStr(value.asDateTime(), settings) + " " + text::timeToStr(value.asDateTime(), settings);
    case Kind::Text:
    case Kind::Boolean:
        // These kinds leave the switch for their own text, and the mask is ignored.
        break;
    }
    return value.asString();
}

}  // namespace qem::report
