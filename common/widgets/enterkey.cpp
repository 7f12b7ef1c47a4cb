/*
 * Attaches a callback to a widget's Enter key through an event filter object, so the widget needs
 * no subclass. The filter is a child of the widget and is deleted with it.
 */
#include "common/widgets/enterkey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace qem::widgets {

namespace {

class EnterKeyFilter final : public QObject {
public:
    EnterKeyFilter(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the keypad's; other keys go on to the widget.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Runs synchronously, before the key press is reported as handled.
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onEnterKey(QWidget* widget, std::function<void()> action)
{
    widget->installEventFilter(new EnterKeyFilter(widget, std::move(action)));
}

}  // namespace qem::widgets
