/*
 * Gives form fields handlers for Enter, for other keys and for being left, where the last can
 * refuse. Enter goes through widgets::onEnterKey, while key and exit handlers are stored per field
 * and run from eventFilter. The exit handler is asked by moveOn before it looks for the next
 * field, and on focus-out when the field is left by Tab or mouse.
 */
#include "till/accounts/debtors/ui/fieldevents.h"

#include "common/widgets/enterkey.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qem::till::accounts::debtors {

FieldEvents::FieldEvents(QWidget& window) : QObject(&window), window_(window) {}

// The filter is installed with a field's first handler. Setting the same kind of handler again
// replaces the earlier one.
FieldEvents::Handlers& FieldEvents::handlersOf(QWidget* field)
{
    if (!fields_.contains(field))
        field->installEventFilter(this);
    return fields_[field];
}

void FieldEvents::onEnter(QWidget* field, std::function<void()> handler)
{
    widgets::onEnterKey(field, std::move(handler));
}

void FieldEvents::enterMovesOn(std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields)
        widgets::onEnterKey(field, [this, field] { moveOn(field); });
}

void FieldEvents::onExit(QWidget* field, std::function<bool()> handler) { handlersOf(field).exit = std::move(handler); }

void FieldEvents::onKey(QWidget* field, std::function<bool(const QKeyEvent&)> handler)
{
    handlersOf(field).key = std::move(handler);
}

void FieldEvents::moveOn(QWidget* field)
{
    const auto found = fields_.find(field);
    if (found != fields_.end() && found->second.exit && !found->second.exit()) {
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The field is left here: the focus-out that follows has nothing more to do.
    leaving_ = field;
    // The focus chain is a ring, so the walk ends back at the field; if no other tab stop is
    // visible and enabled, focus stays.
    for (QWidget* next = field->nextInFocusChain(); next && next != field; next = next->nextInFocusChain()) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    leaving_ = nullptr;
}

bool FieldEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = fields_.find(watched);
    if (found == fields_.end())
        return QObject::eventFilter(watched, event);
    auto* field = static_cast<QWidget*>(watched);
    const Handlers& handlers = found->second;
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (handlers.key && handlers.key(key))
            return true;
    }
    if (event->type() == QEvent::FocusOut && handlers.exit && watched != leaving_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening a popup does not count as leaving the field.
        const bool toAnotherWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!toAnotherWindow && window_.isVisible() && !handlers.exit()) {
            QPointer<QWidget> back(field);
            // The zero timer lets the focus change under way finish before focus is taken back.
            QTimer::singleShot(0, field, [back] {
                if (back)
                    back->setFocus(Qt::OtherFocusReason);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qem::till::accounts::debtors
