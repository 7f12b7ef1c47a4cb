/*
 * Draws one page on a widget: showPage stores the pointer, scale and size, and paintEvent later
 * paints from them, so the page must outlive its time on show.
 */
#include "platform/report/ui/pageview.h"

#include "platform/report/painting.h"
#include "platform/report/previewstate.h"

#include <QPainter>

namespace qem::report {

PageView::PageView(QWidget* parent) : QWidget(parent) {}

void PageView::showPage(const Page* page, double pixelsPerTenth, QSize canvas)
{
    page_ = page;
    pixelsPerTenth_ = pixelsPerTenth;
    resize(canvas);
    update();
}

void PageView::paintEvent(QPaintEvent* /*event*/)
{
    if (page_ == nullptr)
        return;
    QPainter painter(this);
    painter.translate(kPageGap, kPageGap);
    drawPage(painter, *page_, pixelsPerTenth_);
}

}  // namespace qem::report
