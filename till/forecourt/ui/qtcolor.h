#pragma once
// A stored colour (0x00BBGGRR) as Qt takes it.

#include "till/forecourt/ui/tilecolors.h"

#include <QColor>

namespace qem::till::forecourt {

inline QColor qtColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace qem::till::forecourt
