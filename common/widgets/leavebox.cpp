/*
 * Runs a callback when a widget loses the focus to another control, using an event filter that the
 * widget owns. The event is passed on afterwards, so the widget still does its own focus-out work.
 */
#include "common/widgets/leavebox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace qem::widgets {

namespace {

class LeaveBoxFilter final : public QObject {
public:
    LeaveBoxFilter(QWidget* box, const QWidget* cancel, std::function<void()> action)
        : QObject(box), box_(box), cancel_(cancel), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return QObject::eventFilter(watched, event);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already switched focusWidget to the new control when FocusOut arrives, so it can
        // be compared with the Cancel button. A box that is no longer visible, as when its window
        // closes, does not run the action.
        if (box_->isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            QApplication::focusWidget() != cancel_)
            action_();
        return false;
    }

private:
    QWidget* box_;
    const QWidget* cancel_;
    std::function<void()> action_;
};

}  // namespace

void onLeaveBox(QWidget* box, const QWidget* cancel, std::function<void()> action)
{
    box->installEventFilter(new LeaveBoxFilter(box, cancel, std::move(action)));
}

}  // namespace qem::widgets
