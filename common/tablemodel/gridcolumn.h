#pragma once
// A grid's column as a window declares it: the field it shows, its caption, its width and how the
// field's value reads on the screen.

#include "platform/db/fieldname.h"

#include <QtCore/qnamespace.h>

#include <string_view>

namespace qem::tablemodel {

enum class CellFormat {
    Text,      // the engine's text of the value: "12.5", "True", "2026-03-01"; a blank as ""
    Number,    // a number in its shortest form with the regional decimal point: "101", "2,5"
    Amount,    // money with the regional currency decimals and no symbol: "27.60"
    Currency,  // money in the regional currency format: "R 27.60"
};

struct GridColumn {
    db::FieldName field;
    std::string_view caption;  // a literal: the column keeps no copy
    int width = 0;  // pixels; 0 leaves the width to the grid
    CellFormat format = CellFormat::Text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace qem::tablemodel
