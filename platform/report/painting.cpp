/*
 * Paints laid-out pages with QPainter, turning tenths of a millimetre into device pixels by one
 * scale factor. A page is drawn by whitening its sheet and then painting its items in list order,
 * so a later item covers an earlier one where they overlap. The image version derives the scale
 * from the resolution, sizes a bitmap to match and runs the same drawing on it.
 */
#include "platform/report/painting.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <cmath>

namespace qem::report {

namespace {

QColor colourOf(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QRectF scaled(const Rect& rect, double scale)
{
    return QRectF(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale);
}

QFont fontOf(const Font& font, double scale)
{
    QFont qt(QString::fromStdString(font.family));
    // A pixel size follows the given scale, where a point size would follow the device's own
    // resolution. QFont does not accept a pixel size of 0, so a size that rounds to 0 becomes 1.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kTenthsPerPoint * scale))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    // Metrics as designed rather than hinted to the device, so that a page looks the same at any zoom.
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

int alignmentOf(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void drawItem(QPainter& painter, const DrawnItem& item, double scale)
{
    const QRectF rect = scaled(item.rect, scale);
    QPen pen(colourOf(item.colour));
    // Two tenths of a millimetre, but at least one pixel: at scale 0.4 the 0.8 becomes 1, at scale
    // 2 the pen is 4 wide.
    pen.setWidthF(std::max(1.0, 2.0 * scale));
    painter.setPen(pen);
    switch (item.kind) {
    case DrawnKind::Text:
        painter.setFont(fontOf(item.font, scale));
        // Keeps the clip to this one text; without the matching restore, the items after it would
        // be clipped to its rectangle too.
        painter.save();
        painter.setClipRect(rect);
        painter.drawText(rect, alignmentOf(item.align) | Qt::TextSingleLine, QString::fromStdString(item.text));
        painter.restore();
        break;
    case DrawnKind::Line:
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        break;
    case DrawnKind::Frame:
        // Leaves what lies inside the frame visible, whatever brush the painter came with.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        break;
    }
}

}  // namespace

void drawPage(QPainter& painter, const Page& page, double pixelsPerTenth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, page.setup.pageWidth() * pixelsPerTenth, page.setup.pageHeight() * pixelsPerTenth),
                     Qt::white);
    for (const DrawnItem& item : page.items)
        drawItem(painter, item, pixelsPerTenth);
    painter.restore();
}

QImage pageImage(const Page& page, int dotsPerInch)
{
    const double scale = dotsPerInch / kTenthsPerInch;
    // A page 2100 tenths wide at 96 dots per inch gives 793.7, so 794 pixels.
    QImage image(static_cast<int>(std::lround(page.setup.pageWidth() * scale)),
                 static_cast<int>(std::lround(page.setup.pageHeight() * scale)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    drawPage(painter, page, scale);
    return image;
}

}  // namespace qem::report
