/*
 * Stores four colours through setters that share one routine, which writes the field and then
 * emits changed. The starting colours are unpacked from integers straight into the fields, so
 * construction emits nothing.
 */
#include "common/widgets/colorpanel.h"

namespace qem::widgets {

namespace {

// A colour value as the forms store it: 0x00BBGGRR.
QColor colorFromTColor(int value)
{
    // Red is the lowest byte: 13602864 is 0xCF9030, which gives red 48, green 144 and blue 207.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

TColorPanel::TColorPanel(QObject* parent)
    : QObject(parent),
      activeHeader_(colorFromTColor(13602864)),
      inactiveHeader_(colorFromTColor(15780518)),
      activeBorder_(colorFromTColor(32768)),
      inactiveBorder_(colorFromTColor(255))
{
}

void TColorPanel::setActiveHeaderColor(const QColor& color)
{
    assign(activeHeader_, color);
}

void TColorPanel::setInactiveHeaderColor(const QColor& color)
{
    assign(inactiveHeader_, color);
}

void TColorPanel::setActiveBorderColor(const QColor& color)
{
    assign(activeBorder_, color);
}

void TColorPanel::setInactiveBorderColor(const QColor& color)
{
    assign(inactiveBorder_, color);
}

void TColorPanel::assign(QColor& field, const QColor& color)
{
    // The old value is not compared, so setting the same colour again signals too.
    field = color;
    emit changed();
}

}  // namespace qem::widgets
