#pragma once
// TMainScreen: the till's main window. It holds the pump tiles area and the sale area (filled by
// the windows and panels that show pumps and sales), its caption, clock and remote-close timer,
// and closes the till through the main screen's shutdown.

#include "till/accounts/cashiersession.h"
#include "till/app/activationlogin.h"
#include "till/app/keymap.h"
#include "till/app/mainscreencore.h"
#include "till/shift/cash/cashofficeservices.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace qem::widgets {
class TCustomLabel1;
}

namespace qem::till::accounts {
class CashierDesk;
}

namespace qem::till::app::salegrid {
class SaleLinesModel;
}

namespace qem::till::core::pumpsale {
class PumpRing;
class TfrmRing;
}

namespace qem::till::app {

class TillSaleDesk;
class TillAccounts;
class AccountPanel;
class TillForecourt;
struct TillForecourtServices;

// The screen's places that other parts of the till fill or stand beside.
enum class ScreenPlace {
    PumpTiles,  // the forecourt's tiles; at first two empty columns, "Panel1" and "Panel2"
    Sale,       // "Panel3": the sale grid, the code field and the sale's labels
    Clock,      // "Panel49a": the date and time, and what the forecourt shows under them
    Count
};

class TMainScreen final : public QMainWindow, private KeyActions {
    Q_OBJECT

public:
    // The creation work runs here. `core`, `settings` and `cashier` must outlive the window.
    TMainScreen(MainScreenCore& core, const core::settings::TillSettings& settings,
                const accounts::CashierSession& cashier, ActivationLogin login, QWidget* parent = nullptr);
    ~TMainScreen() override;

    void FormActivate();
    void ShowStatusCaption();
    // The shutdown of the close and of a failed poll thread: the window's keys are off from here.
    void ShutDownPos();
    void Timer2Timer();
    void tmr1Timer();

    // The sale area and the function keys work once the sale is attached. `desk` may be null:
    // the log-in keys then do nothing. All must outlive the window.
    void attachSale(TillSaleDesk& sale, accounts::CashierSession& cashier, accounts::CashierDesk* desk);
    // The account windows the ring-offs, F9 and the menus open; must outlive the window.
    void attachAccounts(TillAccounts& accounts) { accounts_ = &accounts; }
    // What the forecourt does for the keys: drop a pump's pending preset (F12), open or close
    // the pump sale lists (Page Down).
    struct ForecourtKeys {
        std::function<void(int pump)> dropPreset;
        std::function<void()> toggleSaleLists;
        std::function<void()> manualFuelSale;   // Ctrl+F10: TfrmManual
        std::function<void()> manualAuthorise;  // F10: TfrmPrePay, once per method switched on
    };
    void setForecourtKeys(ForecourtKeys keys);
    // What the menus and the cashier's authorisation of an account do for the keys.
    struct MenuKeys {
        std::function<void()> showMainMenu;     // F7, once the supervisor check has passed
        std::function<bool()> debtorWaiting;    // F9: an account tag waits for the cashier
        std::function<void()> authoriseDebtor;  // F9: TfrmCashierAuth, modal
    };
    void setMenuKeys(MenuKeys keys);
    // F5 End Of Shift.
    void setEndOfShift(std::function<void()> endOfShift);
    // Auto-sale mode: entered by Ctrl+Home, resumed by the activation when the till was left in it.
    struct AutoSaleKeys {
        std::function<void()> enter;
        std::function<void()> resume;
    };
    void setAutoSaleKeys(AutoSaleKeys keys) { autoSaleKeys_ = std::move(keys); }
    // Money left the drawer, or the shift changed: the cash-drop warning stops and hides.
    void stopDropWarning();

    // Forecourt: the pump tiles, sale lists and posting, created once the settings are read; the
    // window owns it, so it goes (its poll thread stopped) before the window's controls.
    TillForecourt& createForecourt(TillForecourtServices services);
    // Nothing before createForecourt.
    TillForecourt* forecourt() const { return forecourt_.get(); }

    // The sale area (its handlers live in mainscreensale.cpp).
    void BitBtn1Click();
    void CalCulateSales();
    void RefreshSaleGrid();
    bool FormKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);
    bool FormKeyUp(Qt::Key key);
    void F1Click();
    void F2Click();
    void F3Click();
    void F4Click();
    void voidReceipt();
    // The change panel's double click: the first four pay-type totals into the message list.
    void Panel49aDblClick();
    void F6Click();
    void F7Click();
    void F8Click();
    void f9Click();
    void F11Click();
    void F9Click();
    void F10Click();
    void F5Click();
    // Also the end of shift's, when the cashier lacks its right.
    void ShowNoRightsWarning() override;
    // The totaliser fixes: TPasswordDlg1 accepted someone who holds right Seven.
    bool supervisorAllowsFix();
    // A click on the user panel empties the pump-message trace.
    void Panel48Click();
    void focusCode();
    // The "F3   Print" action, on the drop printer for a debtor slip.
    void printLastReceipt(bool onDropPrinter);
    // The flashing label with a warning in place of its sale caption, which the next sale brings back.
    void showFlashingWarning(const QString& text);

    // The panel in `place`; null once a panel has left it empty.
    QWidget* panel(ScreenPlace place) const { return places_[static_cast<std::size_t>(place)]; }
    // `panel` takes the place of the panel there, which goes; the screen owns it from here on. A
    // null panel leaves the place empty.
    void setPanel(ScreenPlace place, std::unique_ptr<QWidget> panel);

    QTableView* DBGrid1;  // the open sale's lines
    QLineEdit* PluCode;
    QProgressBar* pbarSale;
    QLabel* lblChange;
    QLabel* lblTextChange;
    QLabel* lblPole;
    QLabel* lblSmartCard;
    QLabel* lblTag;        // the tag read that is nobody's
    QLabel* lblIndicator;  // depot mode's tag prompts
    AccountPanel* pnlAccounts;  // the account a tag put before the cashier
    QLabel* lblShiftNumber;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* Label8;  // the cashier
    QPlainTextEdit* Memo1;
    QLineEdit* edSubTotal;
    QLineEdit* edVAT;
    QLineEdit* edtotal;
    widgets::TCustomLabel1* Flashing;      // "Sale in Progress !!!!!!!!"
    widgets::TCustomLabel1* lblflashdrop;  // the cash-drop warning
    QWidget* FunctionKeys;        // the row of function-key panels
    QTimer* Timer2;  // clock
    QTimer* tmr1;    // remote close

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FormActivate on the event loop's next turn, unless one is already under way.
    void queueActivation();
    QWidget* Panel4;   // the change
    QWidget* Panel48;  // the cashier and the shift
    std::array<QWidget*, static_cast<std::size_t>(ScreenPlace::Count)> places_{};  // the client's children
    salegrid::SaleLinesModel* saleLines_ = nullptr;  // DBGrid1's, owned by it
    QWidget*& placeSlot(ScreenPlace place) { return places_[static_cast<std::size_t>(place)]; }

    void buildControls();
    void applyCreationSettings();
    // The grid's columns follow the till's layout, known once the settings are read.
    void showSaleLines();
    void applyShopLayout();
    void applyScreenTexts();
    void buildSaleControls(QWidget* client);
    QPushButton* addPanel(const char* name, const char* caption, void (TMainScreen::*handler)());
    void run(KeyAction action) override;
    bool holdsRight(domain::staff::Right right);
    // A panel pressed by key or click: the right the key map gives it, when it has one.
    bool mayPress(KeyAction panel);
    // True when the key is handled here and the control must not see it.
    bool PluCodeKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    bool DBGrid1KeyPress(Qt::Key key, const QString& text);
    void noteCashier();
    void PluCodeEnter();
    void PluCodeExit(Qt::FocusReason reason);
    void showSale();
    void showSaleInProgress(bool flashing);
    void fitSaleGrid();
    // The Number of the sale line the grid stands on, when it stands on one.
    std::optional<int> currentSaleLine() const;
    void quickRingOff(bool cash);
    void pickLineAttendant();
    void resumeVoidedSale();
    void deauthorisePump();
    void searchStock();
    void showRingWindow(int pump);
    void afterRingOff();
    // The shift and cashier as the cash office's windows print them.
    shift::cash::MainScreenView cashOfficeView() const;

    MainScreenCore& core_;
    const core::settings::TillSettings& settings_;
    const accounts::CashierSession& cashier_;
    ActivationLogin login_;
    bool activating_ = false;
    bool shownOnce_ = false;
    bool keyPreview_ = true;  // off once the shutdown has begun
    TillSaleDesk* sale_ = nullptr;
    TillAccounts* accounts_ = nullptr;
    accounts::CashierSession* rights_ = nullptr;
    accounts::CashierDesk* desk_ = nullptr;
    ForecourtKeys forecourtKeys_;
    MenuKeys menuKeys_;
    std::function<void()> endOfShift_;
    AutoSaleKeys autoSaleKeys_;
    std::unique_ptr<core::pumpsale::PumpRing> pumpRing_;
    core::pumpsale::TfrmRing* ringWindow_ = nullptr;  // owned by the window, shown without waiting
    QString flashingCaption_;  // Flashing's sale caption, from the language file
    std::unique_ptr<TillForecourt> forecourt_;  // forecourt: last, so it goes first
};

}  // namespace qem::till::app
