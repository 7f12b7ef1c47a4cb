/*
 * Blinks a label by toggling its visibility from a timer that starts in the constructor, and turns
 * a left press and release on it into a click. At the default rate of 800 it is shown for 800 ms
 * and then hidden for 800 ms.
 */
#include "common/widgets/flashlabel.h"

#include <QApplication>
#include <QMouseEvent>

namespace qem::widgets {

TCustomLabel1::TCustomLabel1(QWidget* parent) : QLabel(parent), Beep(&QApplication::beep)
{
    connect(&timer_, &QTimer::timeout, this, &TCustomLabel1::FlashTimer);
    timer_.start(flashRate_);
}

void TCustomLabel1::setFlashEnabled(bool enabled)
{
    flashEnabled_ = enabled;
    if (enabled) {
        timer_.start(flashRate_);
        return;
    }
    // The timer stops first, then the label is shown, since it may have been in its hidden half.
    timer_.stop();
    show();
}

void TCustomLabel1::setFlashRate(int rate)
{
    flashRate_ = rate;
    timer_.setInterval(rate);
}

void TCustomLabel1::FlashTimer()
{
    // isHidden reports the label's own state, so the toggling also works while the parent window
    // is not shown.
    setVisible(isHidden());
}

void TCustomLabel1::Click()
{
    if (Beep)
        Beep();
    emit clicked();
}

// A plain label lets presses through to its parent; taking them brings the release here.
void TCustomLabel1::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void TCustomLabel1::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label is no click, so dragging off cancels it.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

}  // namespace qem::widgets
