#pragma once
// One pump's tile: a bordered panel with the state picture (`i<n>`), the caption (`p<n>` for
// pumps 1 to 16, `P<n>` above: the pump's name) with the stack indicator (`l<n>`) beside it, and
// beneath them the detail (`d<n>`: a running amount, a note or an error code).

#include "till/forecourt/ui/tilestate.h"

#include <QFrame>
#include <QLabel>

namespace qem::till::forecourt {

class PumpPictures;

// The state picture; it reports clicks.
class TilePicture : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PumpTile : public QFrame {
    Q_OBJECT

public:
    static constexpr int Width = 100;
    static constexpr int Height = 45;

    PumpTile(int pump, const PumpPictures& pictures, QWidget* parent = nullptr);

    int pump() const { return pump_; }
    // Draws the view; the tile itself shows once its pump has had a status.
    void showView(const TileView& view);

    TilePicture* picture() const { return picture_; }
    QLabel* caption() const { return caption_; }
    QLabel* detail() const { return detail_; }
    QLabel* indicator() const { return indicator_; }
    // The file name of the picture shown; empty before the first status.
    const std::string& pictureName() const { return pictureName_; }

private:
    int pump_;
    const PumpPictures& pictures_;
    TilePicture* picture_;
    QLabel* caption_;
    QLabel* detail_;
    QLabel* indicator_;
    std::string pictureName_;
};

}  // namespace qem::till::forecourt
