#include "till/reports/reportcolumns.h"

#include "platform/text/characters.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"

#include <algorithm>
#include <chrono>

namespace qem::reports {
namespace {

std::size_t blanksFor(std::string_view text, int width)
{
    const auto target = static_cast<std::size_t>(std::max(width, 0));
    const std::size_t characters = characterCount(text);
    return target > characters ? target - characters : 0;
}

// Significant digits enough for a whole number any table holds.
constexpr int WholeDigits = 18;

}  // namespace

std::string ReportPadRight(std::string_view text, int width)
{
    return std::string(text).append(blanksFor(text, width), ' ');
}

std::string ReportPadLeft(std::string_view text, int width)
{
    return std::string(blanksFor(text, width), ' ').append(text);
}

std::string joinColumns(std::initializer_list<std::string> columns)
{
    std::string line;
    for (const std::string& column : columns) {
        if (&column != columns.begin())
            line += ' ';
        line += column;
    }
    return line;
}

std::string cutTo(std::string_view text, int count)
{
    return std::string(leadingCharacters(text, static_cast<std::size_t>(std::max(count, 0))));
}

std::string grouped(double value, int precision, int decimals)
{
    return floatToStrF(value, FloatFormat::Number, precision, decimals);
}

std::string fixed(double value, int precision, int decimals)
{
    return floatToStrF(value, FloatFormat::Fixed, precision, decimals);
}

std::string money(Currency value)
{
    return moneyText(value);
}

std::string plain(double value)
{
    return floatToStr(value);
}

std::string whole(double value)
{
    return floatToStrF(value, FloatFormat::Fixed, WholeDigits, 0);
}

std::string fieldText(const db::Field& field)
{
    const db::Value& value = field.value();
    switch (value.kind()) {
        case db::Value::Kind::Null:
            return {};
        case db::Value::Kind::Date:
            return dateToStr(LocalDateTime(std::chrono::local_days(value.asDate())));
        case db::Value::Kind::Time:
            return timeToStr(LocalDateTime(value.asTime()));
        case db::Value::Kind::DateTime:
            return dateToStr(value.asDateTime()) + " " + timeToStr(value.asDateTime());
        case db::Value::Kind::Float:
            return plain(value.asFloat());
        default:
            return value.asString();
    }
}

}  // namespace qem::reports
