/*
 * An event filter on the box turns Up and Down presses into steps, each starting from the number
 * the box shows at that moment. The filter is a child of the box and is deleted with it.
 */
#include "common/widgets/updownkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace qem::widgets {

namespace {

class UpDownFilter final : public QObject {
public:
    UpDownFilter(QLineEdit* box, int minimum, std::function<int()> maximum, UpDownEnds ends)
        : QObject(box), box_(box), minimum_(minimum), maximum_(std::move(maximum)), ends_(ends)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys go on to the box; the arrows stop here even when no step is possible.
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        step(key == Qt::Key_Up ? 1 : -1);
        return true;
    }

private:
    void step(int by)
    {
        const int maximum = maximum_();
        // std::clamp below needs a minimum no greater than the maximum.
        if (maximum < minimum_)
            return;
        // Text that is no number counts as 0. With a range of 1 to 5, Up from 5 gives 6, which
        // Wrap turns into 1 and the clamp into 5.
        int number = box_->text().toInt() + by;
        if (ends_ == UpDownEnds::Wrap && number > maximum)
            number = minimum_;
        else if (ends_ == UpDownEnds::Wrap && number < minimum_)
            number = maximum;
        box_->setText(QString::number(std::clamp(number, minimum_, maximum)));
    }

    QLineEdit* box_;
    int minimum_;
    std::function<int()> maximum_;
    UpDownEnds ends_;
};

}  // namespace

void attachUpDownKeys(QLineEdit* box, int minimum, std::function<int()> maximum, UpDownEnds ends)
{
    box->installEventFilter(new UpDownFilter(box, minimum, std::move(maximum), ends));
}

}  // namespace qem::widgets
