/*
 * Paints the pump pictures in code instead of loading image files. The table pairs each file name
 * with a body colour and a short mark, the constructor paints one pixmap per entry, and picture()
 * afterwards only looks them up. Since QPixmap needs a running QGuiApplication, a PumpPictures
 * must be created after the application object.
 */
#include "till/forecourt/ui/pumppictures.h"

#include <QPainter>

#include <array>

namespace qem::till::forecourt {

namespace {

struct PictureLook {
    const char* fileName;
    QColor body;
    const char* mark;
};

QPixmap drawPumpPicture(const PictureLook& look)
{
    constexpr int size = PumpPictures::Size;
    QPixmap picture(size, size);
    // A new QPixmap has undefined contents, so it is cleared before painting; the area around the
    // dispenser then lets the tile show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dispenser: body, display window and the hose on its side.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(look.body);
    // The half-pixel coordinates put the one-pixel outline in the middle of a pixel row, which
    // keeps it sharp under antialiasing.
    painter.drawRoundedRect(QRectF(4.5, 2.5, 18, 27), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7.5, 5.5, 12, 9));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(23, 8), QPointF(28, 12));
    painter.drawLine(QPointF(28, 12), QPointF(28, 24));
    QFont font = painter.font();
    // Set in pixels, not points, so the mark fits the 9-pixel-high window at any screen
    // resolution.
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(7.5, 5.5, 12, 9), Qt::AlignCenter, QString::fromLatin1(look.mark));
    return picture;
}

// The names are the lookup keys and are compared with case, so "error.bmp" and "disable.bmp" must
// keep their small first letter.
const std::array pumpPictureLooks{
    PictureLook{"Idle.bmp", QColor(0, 160, 0), ""},
    PictureLook{"Call.bmp", QColor(255, 140, 0), "C"},
    PictureLook{"Auth.bmp", QColor(30, 90, 220), "A"},
    PictureLook{"Disp.bmp", QColor(0, 200, 200), "D"},
    PictureLook{"Money.bmp", QColor(230, 190, 0), "M"},
    PictureLook{"error.bmp", QColor(220, 0, 0), "!"},
    PictureLook{"disable.bmp", QColor(128, 128, 128), "X"},
    PictureLook{"Price.bmp", QColor(150, 60, 200), "P"},
    PictureLook{"PPay.bmp", QColor(0, 128, 128), "PP"},
    PictureLook{"Alone.bmp", QColor(150, 90, 40), "S"},
    PictureLook{"VarC.bmp", QColor(220, 0, 160), "VC"},
    PictureLook{"VarI.bmp", QColor(220, 0, 160), "VI"},
};

}  // namespace

PumpPictures::PumpPictures()
{
    for (const auto& look : pumpPictureLooks)
        pictures_.emplace(look.fileName, drawPumpPicture(look));
}

QPixmap PumpPictures::picture(const std::string& fileName) const
{
    const auto found = pictures_.find(fileName);
    return found == pictures_.end() ? QPixmap() : found->second;
}

}  // namespace qem::till::forecourt
