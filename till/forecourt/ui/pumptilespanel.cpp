/*
 * Lays out the 32 tiles and ties them to the PumpDisplay. A change in the display's tiles calls
 * OnTileChanged, which makes showTile fetch that pump's view and hand it to the widget; clicks go
 * the other way as pumpPictureClicked. The callback holds a pointer to this panel, so the
 * destructor takes it out again, and a display can serve just one panel at a time.
 */
#include "till/forecourt/ui/pumptilespanel.h"

#include "till/forecourt/ui/pumpdisplay.h"
#include "till/forecourt/ui/qtcolor.h"

#include <chrono>

namespace qem::till::forecourt {

namespace {

constexpr int tilesPerColumn = 16;
constexpr int lastClickablePicture = 16;
constexpr std::chrono::seconds stackRefreshInterval{10};

}  // namespace

PumpTilesPanel::PumpTilesPanel(PumpDisplay& display, QWidget* parent) : QWidget(parent), display_(display)
{
    setObjectName("PumpTiles");
    resize(Width, Height);
    for (int column = 0; column < 2; ++column) {
        auto* panel = new QWidget(this);
        panel->setObjectName(column == 0 ? "Panel1" : "Panel2");
        panel->setGeometry(column * Width / 2, 0, Width / 2, Height);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, qtColor(clYellow));
        panel->setPalette(palette);
        columns_[column] = panel;
    }
    for (int pump = 1; pump <= static_cast<int>(tiles_.size()); ++pump) {
        const int index = pump - 1;
        const int inColumn = index % tilesPerColumn;
        auto* tile = new PumpTile(pump, pictures_, columns_[index / tilesPerColumn]);
        // Pump 19 has index 18, so it is in the second column with inColumn 2: left tile of the
        // second row, at x 1 and y 46.
        tile->move((inColumn % 2) * PumpTile::Width + 1, (inColumn / 2) * PumpTile::Height + 1);
        if (pump <= lastClickablePicture)
            connect(tile->picture(), &TilePicture::clicked, this, [this, pump] { emit pumpPictureClicked(pump); });
        tiles_[index] = tile;
        // Draws the state the display already holds, so statuses that came before the panel was
        // built are not lost.
        showTile(pump);
    }
    // Connected after the loop, since showTile needs its tile to exist.
    display_.tiles().OnTileChanged = [this](int pump) { showTile(pump); };

    timer3_.setObjectName("Timer3");
    timer3_.setInterval(stackRefreshInterval);
    connect(&timer3_, &QTimer::timeout, this, [this] { display_.Timer3Timer(); });
    // The flag is read once here; changing it later does not start the timer.
    if (display_.Timer3Enabled())
        timer3_.start();
}

PumpTilesPanel::~PumpTilesPanel() { display_.tiles().OnTileChanged = nullptr; }

PumpTile* PumpTilesPanel::tile(int pump) const
{
    if (pump < 1 || pump > static_cast<int>(tiles_.size()))
        return nullptr;
    return tiles_[pump - 1];
}

// Unlike tile() this does not test the range, so the pump must be 1..32.
void PumpTilesPanel::showTile(int pump) { tiles_[pump - 1]->showView(display_.tiles().view(pump)); }

}  // namespace qem::till::forecourt
