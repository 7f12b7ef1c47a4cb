#pragma once
// The forecourt on the main screen: two yellow columns of pump tiles, pumps 1 to 16 on the left
// (`Panel1`) and 17 to 32 on the right (`Panel2`), two tiles a row with the odd pump on the left.
// Tiles follow the PumpDisplay's states; `Timer3` refreshes the stack indicators.

#include "till/forecourt/ui/pumppictures.h"
#include "till/forecourt/ui/pumptile.h"

#include <QTimer>
#include <QWidget>

#include <array>

namespace qem::till::forecourt {

class PumpDisplay;

class PumpTilesPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 4 * PumpTile::Width;
    static constexpr int Height = 8 * PumpTile::Height;

    // `display` must outlive the panel.
    explicit PumpTilesPanel(PumpDisplay& display, QWidget* parent = nullptr);
    ~PumpTilesPanel() override;

    PumpTile* tile(int pump) const;
    QWidget* Panel1() const { return columns_[0]; }
    QWidget* Panel2() const { return columns_[1]; }
    QTimer& Timer3() { return timer3_; }

signals:
    // A click on the picture of pump 1 to 16 (the pump slip); pumps above 16 report none.
    void pumpPictureClicked(int pump);

private:
    void showTile(int pump);

    PumpDisplay& display_;
    PumpPictures pictures_;
    std::array<QWidget*, 2> columns_{};
    std::array<PumpTile*, 32> tiles_{};
    QTimer timer3_;
};

}  // namespace qem::till::forecourt
