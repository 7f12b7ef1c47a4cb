#pragma once
// TfrmFuel "Fuel Details": each tank's book level with its grade, reorder level and volume, a
// fuel delivery booked into the tank shown, a level set after a dip, and all levels as bars.

#include "till/setup/tanks.h"
#include "till/setup/ui/setupservices.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QChart;
class QChartView;

namespace qem::till::setup {

class TfrmFuel final : public QDialog {
    Q_OBJECT

public:
    TfrmFuel(SetupServices& services, QWidget* parent = nullptr);

    QLineEdit* edNumber;
    QLabel* lblLevel;
    QLineEdit* edLevel;
    QLineEdit* edMinLevel;
    QLineEdit* edMaxLevel;
    QLineEdit* edGrade;
    QPushButton* btnLeft;
    QPushButton* btnRight;
    QPushButton* btnStock;
    QPushButton* btnExit;
    QChart* Chart1;

    // The bars as drawn: labels, levels and colours.
    std::vector<TankBar> drawnBars() const { return bars_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTank();
    // The tank shown, or nothing after the message for a number that is none.
    std::optional<int> shownTank();
    void btnLeftClick();
    void btnRightClick();
    void btnStockClick();
    void amendLevel();
    void DrawTankChart();
    void showTankRow(const TankRow& tank);

    SetupServices& services_;
    QChartView* chartView_;
    std::vector<TankBar> bars_;
};

}  // namespace qem::till::setup
