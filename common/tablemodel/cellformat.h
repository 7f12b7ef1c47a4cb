#pragma once
// A field's value as a grid cell shows it, by the column's format and the current regional
// settings. A blank number or money shows as 0, as the engine reads it.

#include "common/tablemodel/gridcolumn.h"
#include "platform/db/value.h"

#include <QString>

namespace qem::tablemodel {

QString cellText(const db::Value& value, CellFormat format);

}  // namespace qem::tablemodel
