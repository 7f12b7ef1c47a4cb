#pragma once
// What a table cursor and a query share: a current record, navigation in the dataset's order,
// and field access by name without regard to case.

#include "platform/db/field.h"
#include "platform/db/layout.h"
#include "platform/db/value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qem::db {

enum class DatasetState { Inactive, Browse, Edit, Insert };

class Dataset {
public:
    Dataset() = default;
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;
    virtual ~Dataset() = default;

    DatasetState state() const { return state_; }
    bool active() const { return state_ != DatasetState::Inactive; }

    // Navigation. On an empty dataset first() and last() leave both eof() and bof() true.
    // next() on the last record sets eof() and stays on the last record; prior() on the first
    // sets bof() likewise. Any other move clears both.
    virtual void first() = 0;
    virtual void last() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;
    // Moves n records (negative: back), stopping at either end with eof()/bof() set.
    void moveBy(int n);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty();

    // Rows in the dataset, counting only those inside the active range and passing the filter.
    virtual int recordCount() = 0;
    // 1-based position of the current record in the current order; 0 when there is none.
    virtual int recNo() = 0;

    int fieldCount() const { return static_cast<int>(fieldDefs().size()); }
    virtual const std::vector<FieldDef>& fieldDefs() const = 0;
    Field fieldByName(std::string_view name);  // NoSuchField
    std::optional<Field> findField(std::string_view name);
    Field field(int index);  // 0-based; NoSuchField when out of range
    // The current record's values in field order (blank values when there is no record).
    const std::vector<Value>& values() const { return record_; }

protected:
    friend class Field;
    // Stores a value already converted to the field's kind; Table overrides to allow edits.
    virtual void writeField(int index, Value v);
    void requireActive() const;
    int fieldIndex(std::string_view name) const;  // -1 when absent

    DatasetState state_ = DatasetState::Inactive;
    bool eof_ = true;
    bool bof_ = true;
    std::vector<Value> record_;
};

}  // namespace qem::db
