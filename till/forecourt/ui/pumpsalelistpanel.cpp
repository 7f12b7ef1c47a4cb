/*
 * Fills and sizes the collapsible panel of stacked sales. Size changes come in through
 * OnCanResize: while the panel is shut, DSCollapsePanel1CanResize fixes the height and resets the
 * countdown; while it is open, it sets the full size, starts the timer and refills the lists from
 * the PumpDisplay. Timer5 counts ticks_ up and shuts the panel through the same button click a
 * user would make.
 */
#include "till/forecourt/ui/pumpsalelistpanel.h"

#include "till/forecourt/ui/pumpdisplay.h"
#include "till/forecourt/ui/qtcolor.h"
#include "till/forecourt/ui/salelists.h"

#include <chrono>

namespace qem::till::forecourt {

namespace {

constexpr int saleListLinePixels = 16;
constexpr int saleListRowPitch = 92;
constexpr int saleListTop = 4;
constexpr int saleListStoredWidth = 17;
constexpr int saleListStoredHeight = 41;
constexpr int saleListHeaderWidth = 10;
constexpr int saleListStep = 10;

// Both roles are set because a plain panel paints its background with Window, whereas a list
// widget paints its rows' area with Base.
void fillWith(QWidget& widget, TColor color)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, qtColor(color));
    palette.setColor(QPalette::Base, qtColor(color));
    widget.setPalette(palette);
}

}  // namespace

PumpSaleListPanel::PumpSaleListPanel(PumpDisplay& display, QWidget* parent)
    : widgets::TDSCollapsePanel(parent), display_(display)
{
    setObjectName("DSCollapsePanel1");
    resize(saleListStoredWidth, saleListStoredHeight);
    fillWith(*this, clCream);
    setStep(saleListStep);
    setHeaderWidth(saleListHeaderWidth);

    for (int index = 0; index < static_cast<int>(lists_.size()); ++index) {
        auto* list = new QListWidget(this);
        list->setObjectName("ListBox" + QString::number(index + 1));
        // The index gives column and row by remainder and quotient: pump 10 has index 9, so column
        // 1 and row 1, which is 97 pixels from the left and 4 + 92 = 96 from the top.
        list->setGeometry(contentsRect().left() + (index % SaleListsPerRow) * ListWidth,
                          saleListTop + (index / SaleListsPerRow) * saleListRowPitch, ListWidth, ListHeight);
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // Without focus the lists cannot take the keyboard away from the rest of the main screen.
        list->setFocusPolicy(Qt::NoFocus);
        fillWith(*list, clSkyBlue);
        lists_[index] = list;
    }

    timer5_.setObjectName("Timer5");
    timer5_.setInterval(std::chrono::seconds(1));
    connect(&timer5_, &QTimer::timeout, this, &PumpSaleListPanel::Timer5Timer);
    timer5_.start();

    // Set before the click below, so that the size change of the first shutting already passes
    // through the handler.
    OnCanResize = [this](widgets::TDSCollapsePanel&, int& newWidth, int& newHeight) {
        return DSCollapsePanel1CanResize(newWidth, newHeight);
    };
    CollapseButtonClick(this);
}

QListWidget* PumpSaleListPanel::ListBox(int pump) const
{
    if (pump < 1 || pump > static_cast<int>(lists_.size()))
        return nullptr;
    return lists_[pump - 1];
}

bool PumpSaleListPanel::DSCollapsePanel1CanResize(int& newWidth, int& newHeight)
{
    if (!isOpen()) {
        newHeight = SaleListsClosedHeight;
        update();
        // Shutting by hand also ends the countdown; with ticks_ back at 0 the next opening gets
        // its full six ticks.
        timer5_.stop();
        ticks_ = 0;
        return true;
    }
    newWidth = SaleListsOpenWidth;
    newHeight = saleListsOpenHeight(display_.PumpCount());
    // Started only when idle, because start() on a running QTimer begins its interval anew and the
    // sliding steps would keep putting off the tick.
    if (!timer5_.isActive())
        timer5_.start();
    refillLists();
    return true;
}

// Emptied and filled whole at every opening, so a list never shows a header or a sale twice.
void PumpSaleListPanel::refillLists()
{
    const StackedSaleLines sales = display_.readSaleLists();
    for (int pump = 1; pump <= static_cast<int>(lists_.size()); ++pump) {
        QListWidget& list = *lists_[pump - 1];
        list.clear();
        list.addItem(QString::fromStdString(saleListHeader(pump)));
        for (const auto& line : sales[pump])
            list.addItem(QString::fromStdString(line));
        // At 16 pixels a row, the header and four sales take 80 of the list's 89 pixels.
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setSizeHint(QSize(ListWidth, saleListLinePixels));
    }
}

void PumpSaleListPanel::Timer5Timer()
{
    // The timer is stopped before the click, so no further tick can click again and reopen the
    // panel while it slides shut.
    if (++ticks_ >= SaleListsCloseTick) {
        timer5_.stop();
        if (isOpen())
            CollapseButtonClick(this);
    }
}

}  // namespace qem::till::forecourt
