#pragma once
// Text of the till (UTF-8) as the cash office's windows show it.

#include <QString>

#include <string_view>

namespace qem::till::shift::cash {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qem::till::shift::cash
