#pragma once
// `DSCollapsePanel1`: the pump sale lists at the top left of the main screen. Shut, it is a
// small strip; opened (its button, Page Down), it shows a list per pump (`ListBox1` ..
// `ListBox32`) with the pump's stacked sales, and closes by itself on the sixth tick of `Timer5`.
// It starts shut.

#include "common/widgets/collapsepanel.h"

#include <QListWidget>
#include <QTimer>

#include <array>

namespace qem::till::forecourt {

class PumpDisplay;

class PumpSaleListPanel : public widgets::TDSCollapsePanel {
    Q_OBJECT

public:
    static constexpr int ListWidth = 97;
    static constexpr int ListHeight = 89;

    // `display` must outlive the panel.
    explicit PumpSaleListPanel(PumpDisplay& display, QWidget* parent = nullptr);

    QListWidget* ListBox(int pump) const;
    QTimer& Timer5() { return timer5_; }
    int tickCount() const { return ticks_; }

    // The resize request of every size change, each sliding step included.
    bool DSCollapsePanel1CanResize(int& newWidth, int& newHeight);

public slots:
    void Timer5Timer();

private:
    void refillLists();

    PumpDisplay& display_;
    std::array<QListWidget*, 32> lists_{};
    QTimer timer5_;
    int ticks_ = 0;
};

}  // namespace qem::till::forecourt
