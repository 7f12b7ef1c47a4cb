/*
 * Moves single fields between a table row and the members of a row struct. The readField overloads
 * for optionals pass a typed accessor to readOptional, which deals with the blank; their
 * writeField counterparts go through writeOptional, where the overloads of valueOf pick the
 * engine's kind of value. Text, blobs and the plain 32-bit integer bypass these helpers.
 */
#include "tables/rows/fieldvalue.h"

namespace qem::tables::rows {
namespace {

// writeOptional relies on finding an overload here for the type its optional holds, so a new
// optional member type needs one too.
db::Value valueOf(double v) { return db::Value::number(v); }
// Money crosses as raw integer units in both directions, so no amount is rounded through a double.
db::Value valueOf(text::Currency v) { return db::Value::money({v.raw()}); }
db::Value valueOf(std::int16_t v) { return db::Value::integer(v); }
db::Value valueOf(std::int32_t v) { return db::Value::integer(v); }
db::Value valueOf(bool v) { return db::Value::boolean(v); }
db::Value valueOf(db::Date v) { return db::Value::date(v); }
db::Value valueOf(db::TimeOfDay v) { return db::Value::time(v); }
db::Value valueOf(db::DateTime v) { return db::Value::dateTime(v); }

// The accessor runs only when the field is not null. A blank resets the member, so a struct reused
// for a second row keeps nothing of the first.
template <typename T, typename Read>
void readOptional(const db::Field& field, std::optional<T>& into, Read read)
{
    if (field.isNull())
        into.reset();
    else
        into = read(field.value());
}

// The test is on the optional, not on its content: one holding 0 or false is written as a value,
// and an empty one clears the field.
template <typename T>
void writeOptional(db::Field& field, const std::optional<T>& value)
{
    if (value)
        field.setValue(valueOf(*value));
    else
        field.clear();
}

}  // namespace

void readField(const db::Field& field, std::string& into) { into = field.asString(); }

void readField(const db::Field& field, db::Bytes& into)
{
    if (field.isNull())
        into.clear();
    else
        into = field.asBlob();
}

// A plain int32_t has no empty state, so a blank cannot be told from a number here, and no
// writeField overload takes this type.
void readField(const db::Field& field, std::int32_t& into) { into = static_cast<std::int32_t>(field.asInteger()); }

void readField(const db::Field& field, std::optional<double>& into)
{
    readOptional(field, into, [](const db::Value& v) { return v.asFloat(); });
}

void readField(const db::Field& field, std::optional<text::Currency>& into)
{
    readOptional(field, into, [](const db::Value& v) { return text::Currency::fromRaw(v.asMoney().units); });
}

void readField(const db::Field& field, std::optional<std::int16_t>& into)
{
    // The cast narrows without a range check and counts on the field holding a 16-bit number.
    readOptional(field, into, [](const db::Value& v) { return static_cast<std::int16_t>(v.asInteger()); });
}

void readField(const db::Field& field, std::optional<std::int32_t>& into)
{
    readOptional(field, into, [](const db::Value& v) { return static_cast<std::int32_t>(v.asInteger()); });
}

void readField(const db::Field& field, std::optional<bool>& into)
{
    readOptional(field, into, [](const db::Value& v) { return v.asBoolean(); });
}

void readField(const db::Field& field, std::optional<db::Date>& into)
{
    readOptional(field, into, [](const db::Value& v) { return v.asDate(); });
}

void readField(const db::Field& field, std::optional<db::TimeOfDay>& into)
{
    readOptional(field, into, [](const db::Value& v) { return v.asTime(); });
}

void readField(const db::Field& field, std::optional<db::DateTime>& into)
{
    readOptional(field, into, [](const db::Value& v) { return v.asDateTime(); });
}

void writeField(db::Field field, const std::string& value) { field.setAsString(value); }

void writeField(db::Field field, const db::Bytes& value)
{
    if (value.empty())
        field.clear();
    else
        field.setAsBlob(value);
}

void writeField(db::Field field, const std::optional<double>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<text::Currency>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<std::int16_t>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<std::int32_t>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<bool>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<db::Date>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<db::TimeOfDay>& value) { writeOptional(field, value); }
void writeField(db::Field field, const std::optional<db::DateTime>& value) { writeOptional(field, value); }

}  // namespace qem::tables::rows
