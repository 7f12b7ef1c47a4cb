#pragma once
// Small helpers windows share: a control with its object name, program text as a QString, a box's
// text, and a button that leaves Enter to the window's boxes.

#include <QString>

#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QWidget;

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

// A button that is never the default one, so Enter stays with the boxes that store on it; named
// `name` unless that is null.
QPushButton* plainButton(const char* caption, const char* name = nullptr, QWidget* parent = nullptr);

std::string textOf(const QLineEdit& box);

}  // namespace qem::widgets
