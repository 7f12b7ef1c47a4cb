#pragma once
// TMainScreen: the till's main window. It holds the pump tiles area and the sale area (filled by
// the windows and panels that show pumps and sales), its caption, clock and remote-close timer,
// and closes the till through the main screen's shutdown.

#include "till/accounts/cashiersession.h"
#include "till/app/activationlogin.h"
#include "till/app/mainscreencore.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTableWidget;
class QTimer;

namespace qem::till {

class TMainScreen final : public QMainWindow {
    Q_OBJECT

public:
    // The creation work runs here. `core`, `settings` and `cashier` must outlive the window.
    TMainScreen(MainScreenCore& core, const TillSettings& settings, const accounts::CashierSession& cashier,
                ActivationLogin login, QWidget* parent = nullptr);
    ~TMainScreen() override;

    void FormActivate();
    void ShowStatusCaption();
    void Timer2Timer();
    void tmr1Timer();

    QWidget* Panel1;  // pump tiles 1 to 16
    QWidget* Panel2;  // pump tiles 17 to 32
    QWidget* Panel3;  // the sale
    QWidget* Panel4;
    QWidget* Panel49a;
    QTableWidget* DBGrid1;
    QLineEdit* PluCode;
    QProgressBar* pbarSale;
    QLabel* lblChange;
    QLabel* lblTextChange;
    QLabel* lblPole;
    QLabel* lblSmartCard;
    QLabel* lblShiftNumber;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* Label8;  // the cashier
    QPlainTextEdit* Memo1;
    QTimer* Timer2;  // clock
    QTimer* tmr1;    // remote close

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void applyCreationSettings();
    void applyShopLayout();
    void applyScreenTexts();

    MainScreenCore& core_;
    const TillSettings& settings_;
    const accounts::CashierSession& cashier_;
    ActivationLogin login_;
    bool activating_ = false;
};

}  // namespace qem::till
