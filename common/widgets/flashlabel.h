#pragma once
// TCustomLabel1: a label that blinks by hiding and showing itself on a timer, and beeps when
// clicked.

#include <QLabel>
#include <QTimer>

#include <functional>

namespace qem::widgets {

class TCustomLabel1 : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool FlashEnabled READ FlashEnabled WRITE setFlashEnabled)
    Q_PROPERTY(int FlashRate READ FlashRate WRITE setFlashRate)

public:
    explicit TCustomLabel1(QWidget* parent = nullptr);

    bool FlashEnabled() const { return flashEnabled_; }
    // Starts or stops the blinking; a label that stops blinking is left visible.
    void setFlashEnabled(bool enabled);
    // Half the blink period, in milliseconds.
    int FlashRate() const { return flashRate_; }
    void setFlashRate(int rate);

    const QTimer& flashTimer() const { return timer_; }

    // The sound of a click; the system's beep unless replaced.
    std::function<void()> Beep;

    // Beeps, then emits clicked.
    void Click();

signals:
    void clicked();

public slots:
    void FlashTimer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer timer_;
    bool flashEnabled_ = true;
    int flashRate_ = 800;
};

}  // namespace qem::widgets
