#pragma once
// Small helpers windows share: a control with its object name, and program text as a QString.

#include <QString>

#include <string_view>

namespace qem::widgets {

inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The widget with its object name, as the windows' controls are named.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace qem::widgets
