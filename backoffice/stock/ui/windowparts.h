#pragma once
// Small helpers the stock windows share.

#include <QString>

namespace qem::backoffice::stock {

// The widget with its object name, as the windows' controls are named.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace qem::backoffice::stock
