/*
 * Converts between the text in a pump file and typed values, one parse and one format function for
 * each kind. Text that does not parse comes back as nullopt, which lets the caller put its own
 * default in place.
 */
#include "domain/pumpfile/pumpvalues.h"

#include "platform/ini/inivalues.h"

#include <sstream>
#include <stdexcept>

namespace qem::domain::pumpfile {

template <>
std::optional<bool> parsePumpValue<bool>(std::string_view text)
{
    const auto number = ini::parseInteger(text);
    // "2" gives true and "0" false, but a word such as "False" gives nothing at all, not false.
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

template <>
std::optional<int> parsePumpValue<int>(std::string_view text)
{
    return ini::parseInteger(text);
}

template <>
std::optional<double> parsePumpValue<double>(std::string_view text)
{
    return ini::parseFloat(text);
}

template <>
std::optional<text::Currency> parsePumpValue<text::Currency>(std::string_view text)
{
    const auto number = ini::parseFloat(text);
    if (!number)
        return std::nullopt;
    // A number such as 1e300 parses as a double but does not fit Currency; the overflow is turned
    // into nothing here so that reading does not throw.
    try {
        return text::Currency::fromDouble(*number);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

template <>
std::optional<std::string> parsePumpValue<std::string>(std::string_view text)
{
    return std::string(text);
}

std::string formatPumpValue(bool value)
{
    return value ? "1" : "0";
}

std::string formatPumpValue(int value)
{
    return std::to_string(value);
}

std::string formatPumpValue(double value)
{
    return ini::formatFloat(value);
}

std::string formatPumpValue(text::Currency value)
{
    std::ostringstream out;
    out << value;  // always four decimals
    std::string text = out.str();
    // "12.5000" becomes "12.5", and "150.0000" becomes "150." and then "150". The point stops the
    // stripping, so the zero of 150 itself is kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string formatPumpValue(const std::string& value)
{
    return value;
}

}  // namespace qem::domain::pumpfile
