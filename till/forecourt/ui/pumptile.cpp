/*
 * Builds one pump's tile from child labels and redraws them from a TileView. The constructor fixes
 * names, positions and fonts and leaves the tile hidden; after that showView is the one place
 * where the content changes, and it can be called any number of times with the full state. The
 * tile holds only a reference to the PumpPictures, which must therefore outlive it. Clicks leave
 * through TilePicture's signal.
 */
#include "till/forecourt/ui/pumptile.h"

#include "till/forecourt/ui/pumppictures.h"
#include "till/forecourt/ui/qtcolor.h"

#include <QMouseEvent>

namespace qem::till::forecourt {

namespace {

constexpr int tileIndicatorPixels = 16;
constexpr int tileLowerCasePumps = 16;  // caption names: p1 .. p16, P17 .. P32
constexpr int tileTextLeft = 36;        // right of the picture
constexpr int tileTextRight = PumpTile::Width - 4;
constexpr int tileIndicatorWidth = 16;
constexpr int tileLineHeight = 18;

// WindowText is the role a QLabel draws its text in. The palette is copied, changed and set back,
// so the other colours stay.
void setTextColor(QLabel& label, TColor color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, qtColor(color));
    label.setPalette(palette);
}

}  // namespace

void TilePicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The rect test therefore drops a press that was dragged off the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

PumpTile::PumpTile(int pump, const PumpPictures& pictures, QWidget* parent)
    : QFrame(parent), pump_(pump), pictures_(pictures)
{
    const QString number = QString::number(pump);
    setObjectName("Tile" + number);
    setFrameStyle(QFrame::Box | QFrame::Raised);
    // The tile is 98 by 43 inside its cell of 100 by 45, which leaves a gap between neighbours.
    resize(Width - 2, Height - 2);

    picture_ = new TilePicture(this);
    picture_->setObjectName("i" + number);
    // Centred vertically: (45 - 2 - 32) / 2 gives 5 in whole numbers.
    picture_->setGeometry(2, (Height - 2 - PumpPictures::Size) / 2, PumpPictures::Size, PumpPictures::Size);

    // The indicator starts at 96 - 16 = 80, so the caption gets the 44 pixels from 36 to 80. The
    // detail below has no neighbour and runs the full 60.
    const int indicatorLeft = tileTextRight - tileIndicatorWidth;
    caption_ = new QLabel(this);
    caption_->setObjectName((pump <= tileLowerCasePumps ? "p" : "P") + number);
    caption_->setGeometry(tileTextLeft, 3, indicatorLeft - tileTextLeft, tileLineHeight);
    caption_->hide();

    detail_ = new QLabel(this);
    detail_->setObjectName("d" + number);
    detail_->setGeometry(tileTextLeft, 3 + tileLineHeight + 1, tileTextRight - tileTextLeft, tileLineHeight);
    detail_->hide();

    indicator_ = new QLabel(this);
    indicator_->setObjectName("l" + number);
    indicator_->setGeometry(indicatorLeft, 2, tileIndicatorWidth, tileIndicatorPixels + 2);
    indicator_->setAlignment(Qt::AlignCenter);
    QFont bold = indicator_->font();
    bold.setBold(true);
    bold.setPixelSize(tileIndicatorPixels);
    indicator_->setFont(bold);
    setTextColor(*indicator_, clRed);
    indicator_->hide();

    hide();
}

void PumpTile::showView(const TileView& view)
{
    // The pixmap is looked up and set only when the name changes, so a running amount that redraws
    // the tile often does not touch the picture.
    if (view.picture != pictureName_) {
        picture_->setPixmap(pictures_.picture(view.picture));
        pictureName_ = view.picture;
    }
    caption_->setText(QString::fromStdString(view.caption));
    setTextColor(*caption_, view.captionColor);
    caption_->setVisible(view.shown);
    detail_->setText(QString::fromStdString(view.detail));
    setTextColor(*detail_, view.captionColor);
    // An empty detail is hidden; a filled one takes the caption's colour.
    detail_->setVisible(view.shown && !view.detail.empty());
    indicator_->setText(QString::fromStdString(view.indicatorText));
    setTextColor(*indicator_, view.indicatorColor);
    // This does not ask for view.shown: as a child of the tile, the indicator stays unseen while
    // the tile is hidden.
    indicator_->setVisible(view.indicatorVisible);
    setVisible(view.shown);
    update();
}

}  // namespace qem::till::forecourt
