/*
 * Turns a field into text by switching on the kind of value it holds: a null gives empty text,
 * dates, times and floats go through the text formatters, and kinds not named here use the value's
 * own string form.
 */
#include "platform/fieldtext/fieldtext.h"

#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"

#include <chrono>

namespace qem::fieldtext {

std::string fieldText(const db::Field& field)
{
    const db::Value& value = field.value();
    switch (value.kind()) {
        case db::Value::Kind::Null:
            return {};
        case db::Value::Kind::Date:
            // The date widens to local midnight, as dateToStr is given a date with a time.
            return text::dateToStr(clock::LocalDateTime(std::chrono::local_days(value.asDate())));
        case db::Value::Kind::Time:
            return text::timeToStr(clock::LocalDateTime(value.asTime()));
        case db::Value::Kind::DateTime:
            return text::dateToStr(value.asDateTime()) + " " + text::timeToStr(value.asDateTime());
        case db::Value::Kind::Float:
            return text::floatToStr(value.asFloat());
        default:
            return value.asString();
    }
}

}  // namespace qem::fieldtext
