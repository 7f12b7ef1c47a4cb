/*
 * Draws a panel with a header strip at one side and slides it between its open width and a narrow
 * shut width. The button, a double click on the header and the setters that need an open panel all
 * go through CollapseButtonClick(), which flips open_ and resizes in steps while sliding_ is set.
 * openWidth_ follows the panel's width only while it is open and at rest, so it opens to where it
 * was. recalculateFrame() keeps the contents clear of the strip, and dock() holds an aligned panel
 * to its parent's edge.
 */
#include "common/widgets/collapsepanel.h"

#include <QHelpEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

namespace qem::widgets {

namespace {

constexpr int defaultWidth = 150;
constexpr int defaultHeight = 270;
// Room beside the strip: a shut panel is this much wider than strip and border.
constexpr int shutMargin = 4;

// Makes the colour of the bottom left pixel transparent. A null pixmap is returned first, so there
// is a pixel to read.
QPixmap withTransparency(const QPixmap& glyph)
{
    if (glyph.isNull() || glyph.hasAlphaChannel())
        return glyph;
    const QImage image = glyph.toImage();
    QPixmap masked = glyph;
    masked.setMask(masked.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return masked;
}

// Whether `layout` or a layout nested in it holds `widget`.
bool holds(const QLayout* layout, const QWidget* widget)
{
    if (layout->indexOf(widget) >= 0)
        return true;
    for (int item = 0; item < layout->count(); ++item)
        if (const QLayout* inner = layout->itemAt(item)->layout(); inner && holds(inner, widget))
            return true;
    return false;
}

}  // namespace

QPixmap builtInCollapseGlyph()
{
    constexpr int cell = 10;
    constexpr int height = 32;
    // Two cells of 10 pixels side by side: with two images, paintEvent() draws from x 0 while open
    // and from x 10 while shut.
    QPixmap glyph(2 * cell, height);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::black));
    // Open: points to the strip (shuts); shut: points away from it (opens).
    painter.drawPolygon(QPolygon({QPoint(7, 11), QPoint(7, 21), QPoint(2, 16)}));
    painter.drawPolygon(QPolygon({QPoint(cell + 3, 11), QPoint(cell + 3, 21), QPoint(cell + 8, 16)}));
    return glyph;
}

TDSCollapsePanel::TDSCollapsePanel(QWidget* parent) : QWidget(parent)
{
    resize(defaultWidth, defaultHeight);
    openWidth_ = defaultWidth;
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, moves arrive only while a mouse button is held, and mouseMoveEvent() could
    // not show the hand cursor on hovering.
    setMouseTracking(true);
    connect(&colorPanel_, &TColorPanel::changed, this, qOverload<>(&QWidget::update));
    setGlyph(builtInCollapseGlyph());
}

void TDSCollapsePanel::setAlign(TAlign align)
{
    const bool accepted = align == TAlign::alNone || align == TAlign::alLeft || align == TAlign::alRight;
    if (!accepted || align == align_)
        return;
    openWhileHidden();
    align_ = align;
    recalculateFrame();
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    dock();
}

void TDSCollapsePanel::setBorderColor(bool value)
{
    borderColor_ = value;
    update();
}

void TDSCollapsePanel::setBorderWidth(int width)
{
    width = std::max(width, 0);
    if (width == borderWidth_)
        return;
    openWhileHidden();
    borderWidth_ = width;
    recalculateFrame();
}

void TDSCollapsePanel::setGlyph(const QPixmap& glyph)
{
    glyph_ = withTransparency(glyph);
    // A new glyph replaces a header width set earlier: a cell of 10 gives a header of 12 and a
    // strip of 14.
    headerWidth_ = cellWidth() + 2;
    recalculateFrame();
}

void TDSCollapsePanel::setHeaderWidth(int width)
{
    // The header must hold the glyph cell and fit inside the borders: at width 150 with a border
    // of 1 the accepted range ends at 146. Other values are ignored, not clamped.
    if (width == headerWidth_ || width < cellWidth() || width > this->width() - 2 * borderWidth_ - 2)
        return;
    headerWidth_ = width;
    recalculateFrame();
}

void TDSCollapsePanel::setNumImage(int count)
{
    // cellWidth() divides by this count, so it must not reach zero.
    numImage_ = std::clamp(count, 1, 2);
    recalculateFrame();
}

void TDSCollapsePanel::setStep(int step)
{
    // The slide loops advance by this step; with zero they would not end.
    step_ = std::max(step, 1);
}

int TDSCollapsePanel::cellWidth() const
{
    return glyph_.width() / numImage_;
}

int TDSCollapsePanel::stripWidth() const
{
    return std::max(cellWidth(), headerWidth_) + 2;
}

QRect TDSCollapsePanel::headerRect() const
{
    const int strip = stripWidth();
    // On the right, a panel 150 wide with a border of 1 and a strip of 14 has its header at x 135.
    const int left = headerOnRight() ? width() - borderWidth_ - strip : borderWidth_;
    return QRect(left, borderWidth_, strip, std::max(height() - 2 * borderWidth_, 0));
}

QRect TDSCollapsePanel::buttonRect() const
{
    // The button is the top of the header: as wide as the strip and as tall as the glyph, or less
    // in a low panel.
    QRect button = headerRect();
    button.setHeight(std::min(glyph_.height(), button.height()));
    return button;
}

void TDSCollapsePanel::CollapseButtonClick(QObject*)
{
    open_ = !open_;
    // Keeps resizeEvent() from storing the widths passed on the way as the open width.
    sliding_ = true;
    // resize() does not go below the minimum width, so it is lifted for the slide;
    // recalculateFrame() sets it again once the panel is open.
    setMinimumWidth(0);
    // The layout stays off while the panel is shut, so the children are not squeezed into the
    // narrow width. It is turned on and run again after opening.
    if (layout() && !open_)
        layout()->setEnabled(false);
    if (open_)
        slideOpen();
    else
        slideShut();
    sliding_ = false;
    if (open_ && layout()) {
        layout()->setEnabled(true);
        layout()->invalidate();
        layout()->activate();
    }
    recalculateFrame();
}

// Steps count from the panel's own width, so an owner that keeps the width cannot stall the slide.
void TDSCollapsePanel::slideShut()
{
    const int shutWidth = headerRect().width() + borderWidth_ + shutMargin;
    // With a strip of 14, a border of 1 and the margin of 4 the shut width is 19. From 150 in
    // steps of 50 the panel takes 100 and 50, and the call after the loop sets exactly 19.
    for (int width = this->width(); width - step_ > shutWidth;) {
        width -= step_;
        requestWidth(width);
    }
    requestWidth(shutWidth);
}

void TDSCollapsePanel::slideOpen()
{
    for (int width = this->width(); width + step_ < openWidth_;) {
        width += step_;
        requestWidth(width);
        // The loop does not return to the event loop, so each step is painted at once; update()
        // would only schedule it.
        repaint();
    }
    requestWidth(openWidth_);
    update();
}

void TDSCollapsePanel::requestWidth(int width)
{
    int newWidth = width;
    int newHeight = height();
    // A refusal skips this one resize; the slide goes on to the next width.
    if (OnCanResize && !OnCanResize(*this, newWidth, newHeight))
        return;
    resize(newWidth, newHeight);
}

// The header's size and side change only on an open panel, out of sight while it opens.
void TDSCollapsePanel::openWhileHidden()
{
    if (open_)
        return;
    // isHidden() and not isVisible(): a panel whose parent is not shown yet is invisible without
    // being hidden itself, and must get its show() back.
    const bool wasHidden = isHidden();
    hide();
    CollapseButtonClick(this);
    if (!wasHidden)
        show();
}

void TDSCollapsePanel::recalculateFrame()
{
    const int strip = stripWidth();
    if (headerOnRight())
        setContentsMargins(borderWidth_, borderWidth_, borderWidth_ + strip, borderWidth_);
    else
        setContentsMargins(borderWidth_ + strip, borderWidth_, borderWidth_, borderWidth_);
    // A shut panel gets no minimum here, and during a slide it would work against the lifted one.
    if (open_ && !sliding_)
        setMinimumWidth(headerRect().width() + shutMargin);
    update();
}

bool TDSCollapsePanel::isLaidOutByParent() const
{
    const QWidget* parent = parentWidget();
    return parent && parent->layout() && holds(parent->layout(), this);
}

void TDSCollapsePanel::dock()
{
    // A panel in the parent's layout is placed by that layout, and setting its geometry here would
    // compete with it.
    if (!parentWidget() || isLaidOutByParent() || (align_ != TAlign::alLeft && align_ != TAlign::alRight))
        return;
    const QRect area = parentWidget()->contentsRect();
    // right() is the last pixel inside, hence the 1: in an area from 0 with width 400, right() is
    // 399 and a panel of 150 starts at 250.
    const int left = align_ == TAlign::alLeft ? area.left() : area.right() + 1 - width();
    setGeometry(left, area.top(), width(), area.height());
}

bool TDSCollapsePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

// A shut panel's size changes (its parent's height, say) do not move where it opens to.
void TDSCollapsePanel::resizeEvent(QResizeEvent* event)
{
    if (!sliding_ && open_)
        openWidth_ = width();
    // A new width must move the left edge to keep the right one in place. dock() keeps the width,
    // so a resize it causes only brings in the parent's height.
    if (align_ == TAlign::alRight)
        dock();
    update();
    QWidget::resizeEvent(event);
}

void TDSCollapsePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor own = palette().color(backgroundRole());
    const QColor border = !borderColor_ ? own
                          : open_        ? colorPanel_.ActiveBorderColor()
                                         : colorPanel_.InactiveBorderColor();
    painter.fillRect(rect(), border);
    painter.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), own);

    const QRect header = headerRect();
    // The active colour needs both focus and an open panel; a shut panel with focus has the
    // inactive header.
    const QBrush fill(hasFocus() && open_ ? colorPanel_.ActiveHeaderColor() : colorPanel_.InactiveHeaderColor());
    qDrawShadePanel(&painter, header, palette(), true, 1, &fill);

    const int cell = cellWidth();
    // A single image serves both states whole.
    const QRect source = numImage_ == 1 ? glyph_.rect() : QRect(open_ ? 0 : cell, 0, cell, glyph_.height());
    const QPoint at(header.left() + (header.width() - source.width()) / 2, header.top());
    painter.drawPixmap(at, glyph_, source);
}

bool TDSCollapsePanel::isReachable() const
{
    return !window()->isMinimized();
}

void TDSCollapsePanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !isReachable() || !headerRect().contains(at)) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (buttonRect().contains(at))
        CollapseButtonClick(this);
    else
        setFocus(Qt::MouseFocusReason);
}

void TDSCollapsePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool canFocus = isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus;
    if (event->button() == Qt::LeftButton && isReachable() && canFocus
        && headerRect().contains(event->position().toPoint())) {
        CollapseButtonClick(this);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TDSCollapsePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position().toPoint()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void TDSCollapsePanel::focusInEvent(QFocusEvent* event)
{
    // Only the header's fill depends on the focus, so the rest of the panel need not be painted.
    update(headerRect());
    QWidget::focusInEvent(event);
}

void TDSCollapsePanel::focusOutEvent(QFocusEvent* event)
{
    update(headerRect());
    QWidget::focusOutEvent(event);
}

QString TDSCollapsePanel::hintAt(QPoint point) const
{
    QRect area = headerRect();
    // The hint area starts at the panel's top edge, above the header: a glyph of 32 and a border
    // of 1 cover y 0 to 32.
    area.setTop(0);
    area.setHeight(glyph_.height() + borderWidth_);
    return showHint_ && area.contains(point) ? hint_ : QString();
}

bool TDSCollapsePanel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = hintAt(help->pos());
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, this);
    // Reported as handled even without a hint, so the tooltip handling of QWidget does not run as
    // well.
    return true;
}

}  // namespace qem::widgets
