/*
 * Builds relative moves, field lookup and the closed-dataset check on the virtual navigation and
 * layout functions that a concrete dataset supplies.
 */
#include "platform/db/dataset.h"

#include "platform/db/detail/catalogue.h"
#include "platform/db/errors.h"

namespace qem::db {

// Steps one record at a time, and a flag that is already set stops it at once. On record 4 of 5,
// moveBy(3) goes to 5, the second next() sets eof_, and the third step is not made.
void Dataset::moveBy(int n) {
    for (; n > 0 && !eof_; --n) next();
    for (; n < 0 && !bof_; ++n) prior();
}

bool Dataset::isEmpty() { return recordCount() == 0; }

Field Dataset::fieldByName(std::string_view name) {
    const int index = fieldIndex(name);
    if (index < 0) throw NoSuchField("Field '" + std::string(name) + "' not found");
    return Field(*this, index);
}

std::optional<Field> Dataset::findField(std::string_view name) {
    const int index = fieldIndex(name);
    if (index < 0) return std::nullopt;
    return Field(*this, index);
}

Field Dataset::field(int index) {
    if (index < 0 || index >= fieldCount()) throw NoSuchField("Field index " + std::to_string(index) + " out of range");
    return Field(*this, index);
}

void Dataset::writeField(int, Value) { throw CursorStateError("This dataset cannot be modified"); }

void Dataset::requireActive() const {
    if (!active()) throw CursorStateError("Cannot perform this operation on a closed dataset");
}

// The first match wins when two names differ only in case.
int Dataset::fieldIndex(std::string_view name) const {
    const auto& defs = fieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (detail::equalNames(defs[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace qem::db
