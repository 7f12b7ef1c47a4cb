#pragma once
// A field of the current record of a table or query, as a
// dataset's field objects work: typed reads of the current value, typed writes and writes from text while the
// dataset is in edit or insert state. A Field is a light handle; it stays valid while its
// dataset lives and follows the dataset's current record.

#include "platform/db/layout.h"
#include "platform/db/value.h"

#include <string>
#include <string_view>

namespace qem::db {

class Dataset;

class Field {
public:
    Field(Dataset& dataset, int index) : dataset_(&dataset), index_(index) {}

    const FieldDef& def() const;
    const std::string& name() const { return def().name; }
    FieldKind kind() const { return def().kind; }
    int size() const { return def().size; }
    int index() const { return index_; }

    const Value& value() const;
    bool isNull() const { return value().isNull(); }
    std::string asString() const { return value().asString(); }
    std::int64_t asInteger() const { return value().asInteger(); }
    double asFloat() const { return value().asFloat(); }
    MoneyUnits asMoney() const { return value().asMoney(); }
    bool asBoolean() const { return value().asBoolean(); }
    Date asDate() const { return value().asDate(); }
    TimeOfDay asTime() const { return value().asTime(); }
    DateTime asDateTime() const { return value().asDateTime(); }
    const Bytes& asBlob() const { return value().asBlob(); }

    // Writes convert to the field's kind (a number into an alpha field becomes its text, a text
    // into a number field is parsed); an alpha text longer than the field's size is cut to it.
    // A value that does not fit throws ValueError; a write outside edit or insert state throws
    // CursorStateError.
    void setValue(const Value& v);
    // From text, as typed: "" makes the field blank; numbers and money with '.' as decimal
    // point; logical "True"/"False" (any case, or T/F, Y/N, 1/0); dates and times in ISO form.
    void setAsString(std::string_view text);
    void setAsInteger(std::int64_t v) { setValue(Value::integer(v)); }
    void setAsFloat(double v) { setValue(Value::number(v)); }
    void setAsMoney(MoneyUnits v) { setValue(Value::money(v)); }
    void setAsBoolean(bool v) { setValue(Value::boolean(v)); }
    void setAsDate(Date v) { setValue(Value::date(v)); }
    void setAsTime(TimeOfDay v) { setValue(Value::time(v)); }
    void setAsDateTime(DateTime v) { setValue(Value::dateTime(v)); }
    void setAsBlob(Bytes v) { setValue(Value::blob(std::move(v))); }
    void clear() { setValue(Value{}); }

private:
    Dataset* dataset_;
    int index_;
};

}  // namespace qem::db
