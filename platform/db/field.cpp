/*
 * Reads and writes go through the owning dataset: reads index its field list or current record,
 * while writes pass a state check and a conversion before the dataset stores the value.
 */
#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/db/detail/conversion.h"
#include "platform/db/errors.h"

namespace qem::db {

namespace {

// A handle kept while its dataset was closed and reopened on another layout.
[[noreturn]] void stale(int index) { throw NoSuchField("Field index " + std::to_string(index) + " no longer exists"); }

}  // namespace

const FieldDef& Field::def() const {
    const auto& defs = dataset_->fieldDefs();
    // The cast turns a negative index into a huge one, so -1 is refused by this same test.
    if (static_cast<std::size_t>(index_) >= defs.size()) stale(index_);
    return defs[static_cast<std::size_t>(index_)];
}

const Value& Field::value() const {
    dataset_->requireActive();
    if (static_cast<std::size_t>(index_) >= dataset_->record_.size()) stale(index_);
    return dataset_->record_[static_cast<std::size_t>(index_)];
}

void Field::setValue(const Value& v) {
    if (dataset_->state() != DatasetState::Edit && dataset_->state() != DatasetState::Insert)
        throw CursorStateError("Field '" + name() + "' cannot be modified: not in edit or insert mode");
    Value converted;
    try {
        converted = detail::toFieldKind(def(), v);
    } catch (const ValueError& e) {
        throw ValueError(std::string(e.what()) + " (field '" + name() + "')");
    }
    // Reached only after a successful conversion, so a rejected value leaves the record as it was.
    dataset_->writeField(index_, std::move(converted));
}

void Field::setAsString(std::string_view text) {
    if (text.empty()) {
        // Blank text stays subject to the state check, since clear() calls setValue().
        clear();
        return;
    }
    setValue(Value::text(std::string(text)));
}

}  // namespace qem::db
