#pragma once
// Short constructors for field definitions, so that a layout reads like the table it describes.

#include "platform/db/layout.h"

#include <string>
#include <utility>
#include <vector>

namespace qem::tables::layouts::fields {

// Widths the till's tables share for free text, names and codes.
inline constexpr int kTextWidth = 40;
inline constexpr int kNameWidth = 30;
inline constexpr int kCodeWidth = 20;

// Shop tills ("POS 1 - C" .. "POS 10 - L") and hoses per pump, which several layouts number fields by.
inline constexpr int kShopTills = 10;
inline constexpr int kHosesPerPump = 4;

inline db::FieldDef alpha(std::string name, int size) { return {std::move(name), db::FieldKind::Alpha, size}; }
inline db::FieldDef number(std::string name) { return {std::move(name), db::FieldKind::Number}; }
inline db::FieldDef money(std::string name) { return {std::move(name), db::FieldKind::Money}; }
inline db::FieldDef shortInt(std::string name) { return {std::move(name), db::FieldKind::Short}; }
inline db::FieldDef longInt(std::string name) { return {std::move(name), db::FieldKind::Long}; }
inline db::FieldDef autoInc(std::string name) { return {std::move(name), db::FieldKind::AutoInc}; }
inline db::FieldDef logical(std::string name) { return {std::move(name), db::FieldKind::Logical}; }
inline db::FieldDef date(std::string name) { return {std::move(name), db::FieldKind::Date}; }
inline db::FieldDef time(std::string name) { return {std::move(name), db::FieldKind::Time}; }
inline db::FieldDef timestamp(std::string name) { return {std::move(name), db::FieldKind::Timestamp}; }
inline db::FieldDef memo(std::string name) { return {std::move(name), db::FieldKind::Memo}; }
inline db::FieldDef blob(std::string name) { return {std::move(name), db::FieldKind::Blob}; }

// A named index over `fields`; case-insensitive indexes compare letters without regard to case.
inline db::IndexDef index(std::string name, std::vector<std::string> fields, bool caseInsensitive = false) {
    return {std::move(name), std::move(fields), caseInsensitive};
}

}  // namespace qem::tables::layouts::fields
