/*
 * Converts values between what callers hand in, what a field may hold and what a column returns.
 * toFieldKind brings a value to its field's kind on the way in and throws ValueError for numbers
 * the field cannot take. readColumn goes the other way and is more lenient: date and time text
 * that does not parse is returned as text.
 */
#include "platform/db/detail/conversion.h"

#include "platform/db/errors.h"

#include <cmath>
#include <limits>

namespace qem::db::detail {
namespace {

// Both bounds are themselves allowed.
std::int64_t inRange(std::int64_t v, std::int64_t low, std::int64_t high, const FieldDef& field) {
    if (v < low || v > high)
        throw ValueError(std::to_string(v) + " is not a valid value for field '" + field.name + "'");
    return v;
}

// A NaN would be stored as a blank, which is another value.
double aNumber(double v, const FieldDef& field) {
    if (std::isnan(v)) throw ValueError("NaN is not a valid value for field '" + field.name + "'");
    return v;
}

// Cuts to at most `size` characters without splitting a UTF-8 sequence.
std::string cutText(std::string text, int size) {
    // A size of 0 or less means no limit.
    if (size <= 0) return text;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. With size 2, "né!"
        // has its characters at bytes 0, 1 and 3; the one at 3 would be the third, so the text is
        // cut to 3 bytes, "né".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars++ == static_cast<std::size_t>(size)) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// The parser takes the text by const reference, so the text is still intact when a ValueError
// sends it back as a plain text value. Other exceptions pass through.
template <typename Parse>
Value parsedOrText(std::string text, Parse parse) {
    try {
        return parse(text);
    } catch (const ValueError&) {
        return Value::text(std::move(text));
    }
}

}  // namespace

Value toFieldKind(const FieldDef& field, const Value& v) {
    // A blank is valid for every kind and skips the checks below.
    if (v.isNull()) return v;
    switch (field.kind) {
    // Text that is too long is cut without an error, unlike a number out of range. A Memo is not
    // cut.
    case FieldKind::Alpha: return Value::text(cutText(v.asString(), field.size));
    case FieldKind::Memo: return Value::text(v.asString());
    case FieldKind::Number: return Value::number(aNumber(v.asFloat(), field));
    case FieldKind::Money: return Value::money(v.asMoney());
    // The 16-bit signed range: 32767 is taken and 32768 throws.
    case FieldKind::Short: return Value::integer(inRange(v.asInteger(), -32768, 32767, field));
    case FieldKind::Long:
    case FieldKind::AutoInc:
        return Value::integer(inRange(v.asInteger(), std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(), field));
    case FieldKind::Logical: return Value::boolean(v.asBoolean());
    case FieldKind::Date: return Value::date(v.asDate());
    case FieldKind::Time: return Value::time(v.asTime());
    case FieldKind::Timestamp: return Value::dateTime(v.asDateTime());
    case FieldKind::Blob: {
        if (v.kind() == Value::Kind::Blob) return v;
        // Any other kind is stored as the bytes of its text form.
        const std::string text = v.asString();
        return Value::blob(Bytes(text.begin(), text.end()));
    }
    }
    return v;
}

Value readColumn(const Statement& s, int column, FieldKind kind) {
    const ColumnType type = s.columnType(column);
    // Tested before the kind, so that a null column gives a blank and not a zero or an empty text.
    if (type == ColumnType::Null) return {};
    switch (kind) {
    case FieldKind::Alpha:
    case FieldKind::Memo: return Value::text(s.columnText(column));
    case FieldKind::Number: return Value::number(s.columnFloat(column));
    case FieldKind::Money:
        // Money normally comes as a whole number of MoneyUnits. A floating-point column holds an
        // amount instead, so it goes through asMoney to be turned into units.
        if (type == ColumnType::Float) return Value::money(Value::number(s.columnFloat(column)).asMoney());
        return Value::money(MoneyUnits{s.columnInteger(column)});
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoInc: return Value::integer(s.columnInteger(column));
    // Any number other than 0 reads as true.
    case FieldKind::Logical: return Value::boolean(s.columnInteger(column) != 0);
    case FieldKind::Date: return parsedOrText(s.columnText(column), [](const std::string& t) { return Value::date(parseDate(t)); });
    case FieldKind::Time: return parsedOrText(s.columnText(column), [](const std::string& t) { return Value::time(parseTime(t)); });
    case FieldKind::Timestamp:
        return parsedOrText(s.columnText(column), [](const std::string& t) { return Value::dateTime(parseDateTime(t)); });
    case FieldKind::Blob: return Value::blob(s.columnBlob(column));
    }
    return {};
}

}  // namespace qem::db::detail
