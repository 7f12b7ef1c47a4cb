/*
 * Turns numbers and money into report texts and joins padded columns into lines. The number
 * functions differ just in the format, precision and decimals they hand to the shared formatting
 * calls.
 */
#include "till/reports/reportcolumns.h"

#include "platform/text/characters.h"
#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"

#include <algorithm>

namespace qem::till::reports {
namespace {

// Significant digits enough for a whole number any table holds, and for any amount of money.
constexpr int WholeDigits = 18;

}  // namespace

std::string joinColumns(std::initializer_list<std::string> columns)
{
    std::string line;
    for (const std::string& column : columns) {
        // The first column is recognised by its address and not by its text, so an empty first
        // column is still followed by its blank.
        if (&column != columns.begin())
            line += ' ';
        line += column;
    }
    return line;
}

std::string cutTo(std::string_view text, int count)
{
    // A negative count becomes 0 before the cast; as std::size_t it would turn into a huge count
    // and leave the text uncut.
    return std::string(text::leadingCharacters(text, static_cast<std::size_t>(std::max(count, 0))));
}

std::string grouped(double value, int precision, int decimals)
{
    return floatToStrF(value, text::FloatFormat::Number, precision, decimals);
}

std::string fixed(double value, int precision, int decimals)
{
    return floatToStrF(value, text::FloatFormat::Fixed, precision, decimals);
}

std::string money(text::Currency value)
{
    return moneyText(value, WholeDigits);
}

std::string groupedMoney(text::Currency value, int decimals)
{
    return floatToStrF(value, text::FloatFormat::Number, WholeDigits, decimals);
}

std::string fixedMoney(text::Currency value, int decimals)
{
    return floatToStrF(value, text::FloatFormat::Fixed, WholeDigits, decimals);
}

std::string plain(double value)
{
    return text::floatToStr(value);
}

std::string whole(double value)
{
    return floatToStrF(value, text::FloatFormat::Fixed, WholeDigits, 0);
}

std::string shiftRangeLine(const ReportRange& range)
{
    // plain() does not round, so a shift bound of 12.5 shows as typed.
    return "Shift " + plain(range.RangeFrom) + " - " + plain(range.RangeTo);
}

}  // namespace qem::till::reports
