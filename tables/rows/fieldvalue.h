#pragma once
// A field of the current row to and from a member of a generated row struct (tables/rows/<table>.h):
// one overload per member type that tables/fieldnames/rowstructs.h gives a field kind. An empty
// optional is a blank field; text and blobs read a blank as empty and write empty as a blank.

#include "platform/db/field.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qem::tables::rows {

void readField(const db::Field& field, std::string& into);
void readField(const db::Field& field, db::Bytes& into);
void readField(const db::Field& field, std::int32_t& into);
void readField(const db::Field& field, std::optional<double>& into);
void readField(const db::Field& field, std::optional<text::Currency>& into);
void readField(const db::Field& field, std::optional<std::int16_t>& into);
void readField(const db::Field& field, std::optional<std::int32_t>& into);
void readField(const db::Field& field, std::optional<bool>& into);
void readField(const db::Field& field, std::optional<db::Date>& into);
void readField(const db::Field& field, std::optional<db::TimeOfDay>& into);
void readField(const db::Field& field, std::optional<db::DateTime>& into);

void writeField(db::Field field, const std::string& value);
void writeField(db::Field field, const db::Bytes& value);
void writeField(db::Field field, const std::optional<double>& value);
void writeField(db::Field field, const std::optional<text::Currency>& value);
void writeField(db::Field field, const std::optional<std::int16_t>& value);
void writeField(db::Field field, const std::optional<std::int32_t>& value);
void writeField(db::Field field, const std::optional<bool>& value);
void writeField(db::Field field, const std::optional<db::Date>& value);
void writeField(db::Field field, const std::optional<db::TimeOfDay>& value);
void writeField(db::Field field, const std::optional<db::DateTime>& value);

}  // namespace qem::tables::rows
