#pragma once
// Small helpers the set-up windows share: the suite's texts as Qt's, and the Enter key.

#include <QEvent>
#include <QKeyEvent>
#include <QString>

#include <string_view>
#include <utility>

namespace qem::till::setup {

inline QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

inline bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A key press of Enter or Return.
inline bool isEnterPress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && isEnterKey(static_cast<const QKeyEvent*>(event)->key());
}

// A window made for one showing: shown modally, then gone.
template <typename Window, typename... Args>
void showModal(Args&&... args)
{
    Window window(std::forward<Args>(args)...);
    window.exec();
}

}  // namespace qem::till::setup
