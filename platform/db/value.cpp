/*
 * Converts field values between their stored kinds and to and from text. Each Value accessor
 * switches on the kind held in the variant, returns a matching value directly, converts the kinds
 * that have a sensible reading and throws ValueError for the rest. Text goes through the parse
 * functions, which trim spaces and must use up the whole input, while asString uses the format
 * functions, whose output the parsers are meant to read back. Null gives zero, false, empty or the
 * zero date instead of throwing.
 */
#include "platform/db/value.h"

#include "platform/db/errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qem::db {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMoneyScale = 10000;
// What a blank date reads as, and the day a bare time is placed on when it is read as a date and
// time.
constexpr Date kZeroDate{year{1899}, month{12}, day{30}};

// Strips spaces only; tabs and line breaks stay and make the parsers fail. The result is a view
// into the caller's text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

[[noreturn]] void notA(std::string_view what, std::string_view text) {
    throw ValueError("'" + std::string(text) + "' is not a valid " + std::string(what));
}

// from_chars takes a leading minus but no plus, so the plus is removed first. It also stops
// quietly at the first character it cannot use, so the end check is what rejects "12x"; overflow
// arrives through ec.
std::int64_t parseInteger(std::string_view text) {
    const std::string_view t = trimmed(text);
    std::string_view digits = t;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) notA("integer value", text);
    return v;
}

double parseFloat(std::string_view text) {
    const std::string_view t = trimmed(text);
    std::string_view digits = t;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // from_chars also accepts "inf" and "nan", which no field value may hold, hence the finiteness
    // check.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v))
        notA("floating point value", text);
    return v;
}

bool parseBoolean(std::string_view text) {
    std::string lower;
    for (char c : trimmed(text)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "1") return true;
    if (lower == "false" || lower == "f" || lower == "no" || lower == "n" || lower == "0") return false;
    notA("boolean value", text);
}

// Exact decimal to ten-thousandths, halves of the last unit to even, as currency rounds.
MoneyUnits moneyFromFloat(double v) {
    const double scaled = std::nearbyint(v * kMoneyScale);
    // The bound lies just under 2^63 (about 9.223e18), so the cast below cannot overflow; NaN and
    // infinity fail the first test.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) throw ValueError("Money value out of range");
    return MoneyUnits{static_cast<std::int64_t>(scaled)};
}

// Divides with halves going to the even quotient; by must be positive. 25000 by 10000 gives q 2
// and an exact half, and 2 is even, so it stays 2; 35000 gives 3, which is odd, so it becomes 4.
// The step takes its sign from units because q may be 0: -7000 has q 0 and must become -1.
std::int64_t roundedDivide(std::int64_t units, std::int64_t by) {
    const std::int64_t q = units / by;
    const std::int64_t r = units % by;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > by || (twice == by && q % 2 != 0)) return q + (units < 0 ? -1 : 1);
    return q;
}

// Reads exactly count digits, or returns -1 if the text is too short or holds anything else.
// Callers can therefore ask for positions before they have checked the length.
int digitsAt(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) return -1;
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

std::string twoDigits(long v) {
    std::string text = std::to_string(v);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// Splits the units into whole part and fraction and drops trailing zeros. -125 units has magnitude
// 125, so whole 0 and fraction "125", padded to "0125", giving "-0.0125"; 30000 units gives just
// "3".
std::string formatMoney(MoneyUnits v) {
    const bool negative = v.units < 0;
    // Via unsigned so that the most negative amount formats too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v.units) : static_cast<std::uint64_t>(v.units);
    std::string out = (negative ? "-" : "") + std::to_string(magnitude / kMoneyScale);
    std::string fraction = std::to_string(magnitude % kMoneyScale);
    // Without the padding, 125 ten-thousandths would print as .125 instead of .0125.
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

MoneyUnits parseMoney(std::string_view text) {
    std::string_view t = trimmed(text);
    const bool negative = t.starts_with('-');
    if (negative || t.starts_with('+')) t.remove_prefix(1);
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
    // One side of the point may be missing, so ".5" and "5." are both accepted, but a lone sign or
    // point is not.
    if (whole.empty() && fraction.empty()) notA("money value", text);
    const auto allDigits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    // Fourteen whole digits plus four decimals stay below 10^18, so the sums below fit in 64 bits
    // without further checks.
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() > 14) notA("money value", text);
    std::int64_t units = 0;
    for (char c : whole) units = units * 10 + (c - '0');
    // Always takes four decimal places, filling in zeros: "12.5" goes from 12 to 125000.
    for (std::size_t i = 0; i < 4; ++i) units = units * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    if (fraction.size() > 4) {
        // Beyond four decimals: round half to even on what was cut.
        const char first = fraction[4];
        // Decides whether the cut part is exactly half. "0.00015" is a half on odd 1 and becomes 2
        // units, "0.00005" is a half on 0 and stays 0, and "0.000051" is over half and becomes 1.
        // The sign is applied afterwards, so negative amounts round the same way.
        const bool restNonZero = fraction.find_first_not_of('0', 5) != std::string_view::npos;
        if (first > '5' || (first == '5' && (restNonZero || units % 2 != 0))) ++units;
    }
    return MoneyUnits{negative ? -units : units};
}

std::string formatDate(Date d) {
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf.data();
}

std::string formatTime(TimeOfDay t) {
    const hh_mm_ss<milliseconds> hms(t);
    std::string out = twoDigits(hms.hours().count()) + ":" + twoDigits(hms.minutes().count()) + ":" +
                      twoDigits(hms.seconds().count());
    // Milliseconds appear only when nonzero, always as three digits, which is the one fraction
    // length parseTime accepts.
    if (const long ms = static_cast<long>(hms.subseconds().count()); ms != 0) {
        std::array<char, 8> buf{};
        std::snprintf(buf.data(), buf.size(), ".%03ld", ms);
        out += buf.data();
    }
    return out;
}

std::string formatDateTime(DateTime t) {
    // floor, not truncation: for moments before 1970 the count is negative, and truncating would
    // pick the next day and leave a negative time of day.
    const auto day = floor<days>(t);
    return formatDate(Date{day}) + " " + formatTime(t - day);
}

Date parseDate(std::string_view text) {
    const std::string_view t = trimmed(text);
    const int y = digitsAt(t, 0, 4), m = digitsAt(t, 5, 2), d = digitsAt(t, 8, 2);
    // The length is tested first, so the separators are indexed only when all ten characters
    // exist.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-' || y < 0 || m < 0 || d < 0) notA("date", text);
    const Date date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Catches dates that are well formed but do not exist, such as 2026-02-30.
    if (!date.ok()) notA("date", text);
    return date;
}

// Accepts exactly three lengths after trimming: 5 for "14:05", 8 with seconds and 12 with
// milliseconds. Parts left out count as zero, and 24:00 is refused because hours stop at 23.
TimeOfDay parseTime(std::string_view text) {
    const std::string_view t = trimmed(text);
    const int h = digitsAt(t, 0, 2), m = digitsAt(t, 3, 2);
    int s = 0, ms = 0;
    bool ok = h >= 0 && m >= 0 && t.size() >= 5 && t[2] == ':' && h < 24 && m < 60;
    if (ok && t.size() > 5) {
        s = digitsAt(t, 6, 2);
        ok = t[5] == ':' && s >= 0 && s < 60 && (t.size() == 8 || (t.size() == 12 && t[8] == '.'));
        if (ok && t.size() == 12) ok = (ms = digitsAt(t, 9, 3)) >= 0;
    }
    if (!ok) notA("time", text);
    return hours{h} + minutes{m} + seconds{s} + milliseconds{ms};
}

// The first ten characters must be a date by themselves. A date alone means midnight; otherwise
// one separator is skipped and the rest must be a full time.
DateTime parseDateTime(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (t.size() < 10) notA("date and time", text);
    const DateTime day = local_days{parseDate(t.substr(0, 10))};
    if (t.size() == 10) return day;
    if (t[10] != ' ' && t[10] != 'T') notA("date and time", text);
    return day + parseTime(t.substr(11));
}

std::string Value::asString() const {
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Integer: return std::to_string(std::get<std::int64_t>(stored_));
    case Kind::Float: {
        std::array<char, 32> buf{};
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double; that needs at most 24 characters, so the buffer is large enough.
        const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::get<double>(stored_));
        return std::string(buf.data(), end);
    }
    case Kind::Text: return std::get<std::string>(stored_);
    case Kind::Money: return formatMoney(std::get<MoneyUnits>(stored_));
    case Kind::Date: return formatDate(std::get<Date>(stored_));
    case Kind::Time: return formatTime(std::get<TimeOfDay>(stored_));
    case Kind::DateTime: return formatDateTime(std::get<DateTime>(stored_));
    case Kind::Boolean: return std::get<bool>(stored_) ? "True" : "False";
    case Kind::Blob: {
        const Bytes& b = std::get<Bytes>(stored_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

std::int64_t Value::asInteger() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Integer: return std::get<std::int64_t>(stored_);
    case Kind::Float: {
        const double r = std::nearbyint(std::get<double>(stored_));
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused as well.
        if (!(std::fabs(r) < 9.2e18)) throw ValueError("Integer value out of range");
        return static_cast<std::int64_t>(r);
    }
    case Kind::Text: return parseInteger(std::get<std::string>(stored_));
    // Halves go to even here as in the Float case under the default rounding mode: 2.5 reads as 2
    // and 3.5 as 4, whichever kind holds the amount.
    case Kind::Money: return roundedDivide(std::get<MoneyUnits>(stored_).units, kMoneyScale);
    case Kind::Boolean: return std::get<bool>(stored_) ? 1 : 0;
    default: throw ValueError("'" + asString() + "' is not a valid integer value");
    }
}

double Value::asFloat() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(stored_));
    case Kind::Float: return std::get<double>(stored_);
    case Kind::Text: return parseFloat(std::get<std::string>(stored_));
    case Kind::Money: return static_cast<double>(std::get<MoneyUnits>(stored_).units) / kMoneyScale;
    case Kind::Boolean: return std::get<bool>(stored_) ? 1 : 0;
    default: throw ValueError("'" + asString() + "' is not a valid floating point value");
    }
}

MoneyUnits Value::asMoney() const {
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Integer: {
        const std::int64_t v = std::get<std::int64_t>(stored_);
        // Checked before multiplying, since signed overflow is undefined; the largest whole amount
        // that passes is 922337203685477.
        if (v > std::numeric_limits<std::int64_t>::max() / kMoneyScale ||
            v < std::numeric_limits<std::int64_t>::min() / kMoneyScale)
            throw ValueError("Money value out of range");
        return MoneyUnits{v * kMoneyScale};
    }
    case Kind::Float: return moneyFromFloat(std::get<double>(stored_));
    case Kind::Text: return parseMoney(std::get<std::string>(stored_));
    case Kind::Money: return std::get<MoneyUnits>(stored_);
    default: throw ValueError("'" + asString() + "' is not a valid money value");
    }
}

bool Value::asBoolean() const {
    switch (kind()) {
    case Kind::Null: return false;
    case Kind::Boolean: return std::get<bool>(stored_);
    case Kind::Integer: return std::get<std::int64_t>(stored_) != 0;
    case Kind::Text: return parseBoolean(std::get<std::string>(stored_));
    default: throw ValueError("'" + asString() + "' is not a valid boolean value");
    }
}

Date Value::asDate() const {
    switch (kind()) {
    case Kind::Null: return kZeroDate;
    case Kind::Date: return std::get<Date>(stored_);
    // A time of day is dropped by rounding down to the day, and text may likewise carry a time
    // that is ignored.
    case Kind::DateTime: return Date{floor<days>(std::get<DateTime>(stored_))};
    case Kind::Text: return Date{floor<days>(parseDateTime(std::get<std::string>(stored_)))};
    default: throw ValueError("'" + asString() + "' is not a valid date");
    }
}

TimeOfDay Value::asTime() const {
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Time: return std::get<TimeOfDay>(stored_);
    case Kind::DateTime: {
        const DateTime t = std::get<DateTime>(stored_);
        return t - floor<days>(t);
    }
    case Kind::Text: {
        const std::string& text = std::get<std::string>(stored_);
        // The longest plain time, "14:05:09.250", has 12 characters, so anything longer must begin
        // with a date, whose time part is then taken. A date alone has 10, goes to parseTime and
        // is refused.
        if (trimmed(text).size() > 12) {
            const DateTime t = parseDateTime(text);
            return t - floor<days>(t);
        }
        return parseTime(text);
    }
    default: throw ValueError("'" + asString() + "' is not a valid time");
    }
}

DateTime Value::asDateTime() const {
    switch (kind()) {
    case Kind::Null: return local_days{kZeroDate};
    case Kind::Date: return local_days{std::get<Date>(stored_)};
    // A bare time lands on the zero date, so 06:00 becomes 1899-12-30 06:00, and asTime on that
    // result gives 06:00 back.
    case Kind::Time: return local_days{kZeroDate} + std::get<TimeOfDay>(stored_);
    case Kind::DateTime: return std::get<DateTime>(stored_);
    case Kind::Text: return parseDateTime(std::get<std::string>(stored_));
    default: throw ValueError("'" + asString() + "' is not a valid date and time");
    }
}

// Returns a reference, so a blank needs an object that outlives the call: the shared static one.
// Otherwise the reference points into this Value and lasts only while it keeps its contents.
const Bytes& Value::asBlob() const {
    static const Bytes empty;
    if (kind() == Kind::Null) return empty;
    if (kind() != Kind::Blob) throw ValueError("'" + asString() + "' is not a blob");
    return std::get<Bytes>(stored_);
}

}  // namespace qem::db
