/*
 * Reduces every field kind to one of four storage classes and leaves the backend to name a column
 * type for each class.
 */
#include "platform/db/detail/dialect.h"

#include "platform/db/detail/quoting.h"

namespace qem::db::detail {

std::string_view Dialect::columnType(FieldKind kind) const {
    switch (kind) {
    case FieldKind::Number: return columnType(StoredAs::Real);
    case FieldKind::Money:
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoInc:
    case FieldKind::Logical: return columnType(StoredAs::Integer);
    case FieldKind::Blob: return columnType(StoredAs::Blob);
    // These kinds break out to the text return below the switch, where a value outside the
    // enumeration ends up too.
    case FieldKind::Alpha:
    case FieldKind::Memo:
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::Timestamp: break;
    }
    return columnType(StoredAs::Text);
}

std::string Dialect::quoteIdentifier(std::string_view name) const { return doubleQuoted(name); }

}  // namespace qem::db::detail
