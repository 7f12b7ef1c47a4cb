// The main screen's sale area and function keys: the code field, the sale grid, the total
// boxes and the panels. The decisions are the open sale's, the payment's and the key map's.

#include "till/app/ui/mainscreen.h"

#include "common/widgets/flashlabel.h"
#include "common/widgets/gridfit.h"
#include "common/widgets/progressdisplay.h"
#include "till/accounts/ui/attendantsearch.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/app/pumpdeauthorise.h"
#include "till/app/salegrid/salelinesmodel.h"
#include "till/app/tillnames.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/accountwiring.h"
#include "till/app/ui/scanerror.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/payment/receiptdetails.h"
#include "till/core/payment/ui/cardetails.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/pumpsale/pumpring.h"
#include "till/core/pumpsale/ui/linkwindow.h"
#include "till/core/pumpsale/ui/ringwindow.h"
#include "till/core/receipt/ui/reprintwindow.h"
#include "till/core/sale/paytypesummary.h"
#include "till/core/sale/receiptvoid.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/manual/authorisemethod.h"
#include "till/shift/cash/ui/cashofficewindows.h"
#include "till/setup/ui/stocksearchwindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace qem::till::app {

namespace {

using domain::staff::Right;

QString saleText(const std::string& value) { return QString::fromStdString(value); }

// One function-key panel: its object name, its caption before translation and the method its click
// calls.
struct PanelLayout {
    const char* name;
    const char* caption;
    void (TMainScreen::*handler)();
};

}  // namespace

// Runs from buildControls once Panel3 and DBGrid1 exist, and before the settings are applied, so
// nothing here may depend on the till's layout.
void TMainScreen::buildSaleControls(QWidget* client)
{
    QWidget* Panel3 = panel(ScreenPlace::Sale);
    auto* sub = new QLabel(tr("Sub Total"), Panel3);
    sub->setObjectName("lblSub");
    sub->setGeometry(5, 288, 60, 20);
    auto* vat = new QLabel(tr("VAT"), Panel3);
    vat->setObjectName("lblVAT");
    vat->setGeometry(5, 312, 60, 20);
    auto* total = new QLabel(tr("Total"), Panel3);
    total->setObjectName("lblTotal");
    total->setGeometry(5, 336, 60, 20);
    edSubTotal = new QLineEdit(Panel3);
    edVAT = new QLineEdit(Panel3);
    edtotal = new QLineEdit(Panel3);
    const std::pair<QLineEdit*, const char*> boxes[] = {{edSubTotal, "edSubTotal"}, {edVAT, "edVAT"}, {edtotal, "edtotal"}};
    // The boxes are 22 high with a step of 24, so they stand at 286, 310 and 334, each beside its
    // label.
    int top = 286;
    for (const auto& [box, name] : boxes) {
        box->setObjectName(name);
        box->setGeometry(68, top, 150, 22);
        box->setReadOnly(true);
        // The boxes only show values; without focus they cannot draw the keys away from the code
        // field.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        top += 24;
    }

    Flashing = new widgets::TCustomLabel1(Panel3);
    Flashing->setObjectName("Flashing");
    Flashing->setText(tr("Sale in Progress !!!!!!!!"));
    Flashing->setGeometry(5, 2, 220, 20);
    // Both warning labels start dark; from here on showSale switches them by the sale's flags.
    Flashing->setFlashEnabled(false);
    Flashing->hide();
    lblflashdrop = new widgets::TCustomLabel1(Panel3);
    lblflashdrop->setObjectName("lblflashdrop");
    lblflashdrop->setText(tr("Please Do Cash Drop Now !!!!"));
    lblflashdrop->setStyleSheet("color: red;");
    lblflashdrop->setGeometry(230, 2, 160, 20);
    lblflashdrop->setFlashEnabled(false);
    lblflashdrop->hide();

    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(false);
    // The grid takes the focus by a click or by the code field's '-' key, not by Tab.
    DBGrid1->setFocusPolicy(Qt::ClickFocus);

    FunctionKeys = new QWidget(client);
    FunctionKeys->setObjectName("FunctionKeys");
    FunctionKeys->setGeometry(1, 452, 800, 32);
    // The first text is the object name by which applyScreenTexts finds the button, and case
    // counts: only "f9" is in lower case. Its click goes to f9Click, while the keyboard's account
    // key goes to F9Click, which first looks for a waiting debtor.
    const PanelLayout panels[] = {
        {"F1", "F1   Quick Cash", &TMainScreen::F1Click},   {"F2", "F2   Quick Card", &TMainScreen::F2Click},
        {"F3", "F3   Print", &TMainScreen::F3Click},        {"F4", "F4   Re-Print", &TMainScreen::F4Click},
        {"F5", "F5  End Of Shift", &TMainScreen::F5Click},  {"F6", "F6   Cash Drop", &TMainScreen::F6Click},
        {"F7", "F7   Menus", &TMainScreen::F7Click},        {"F8", "F8   Log In/Out", &TMainScreen::F8Click},
        {"f9", "F9 Acc Payment", &TMainScreen::f9Click},    {"F10", "F10 Manual Auth", &TMainScreen::F10Click},
        {"F11", "F11 Quick Exit", &TMainScreen::F11Click},
    };
    // Each panel as wide as its caption needs, the row's spare width shared out.
    auto* row = new QHBoxLayout(FunctionKeys);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const PanelLayout& panel : panels) {
        QPushButton* button = addPanel(panel.name, panel.caption, panel.handler);
        button->setStyleSheet("QPushButton { padding: 1px 3px; border: 1px solid gray; background: silver; }"
                              "QPushButton:pressed { background: gray; }");
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        row->addWidget(button, 1);
    }
    // The quick exit works from its key only.
    FunctionKeys->findChild<QPushButton*>("F11")->hide();
}

QPushButton* TMainScreen::addPanel(const char* name, const char* caption, void (TMainScreen::*handler)())
{
    auto* button = new QPushButton(tr(caption), FunctionKeys);
    button->setObjectName(name);
    // A click on a panel leaves the focus where it was, so the code field does not go through
    // PluCodeExit.
    button->setFocusPolicy(Qt::NoFocus);
    if (handler)
        connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// Brings the sale area to life. sale_ and rights_ are set together here; until then eventFilter
// passes keys through untouched and holdsRight refuses. The first calculation and grid fill come
// last, when the hooks are in place.
void TMainScreen::attachSale(TillSaleDesk& sale, accounts::CashierSession& cashier, accounts::CashierDesk* desk)
{
    sale_ = &sale;
    rights_ = &cashier;
    desk_ = desk;
    sale.hooks().ReturnLinkedLine = [](int recordNumber) { core::pumpsale::ReturnLinkedLine(recordNumber); };
    sale.hooks().ReturnLinkedLines = [] { core::pumpsale::ReturnLinkedLines(); };
    // repaint() draws the bar at once, so its steps show even while the completing sale keeps the
    // event loop waiting.
    sale.hooks().AdvanceSaleProgress = [this](int step) {
        pbarSale->show();
        widgets::StepBy(*pbarSale, step);
        pbarSale->repaint();
    };
    sale.hooks().HideSaleProgress = [this] {
        pbarSale->hide();
        pbarSale->reset();
    };
    // The details object lives just as long as the modal dialog that works on it.
    sale.payment().hooks().showCarDetails = [this] {
        core::payment::ReceiptDetails details(sale_->sale());
        core::payment::TfrmCarDetails dialog(details, this);
        dialog.exec();
    };
    // The main screen sees every key before its controls do.
    qApp->installEventFilter(this);
    CalCulateSales();
    RefreshSaleGrid();
}

void TMainScreen::setForecourtKeys(ForecourtKeys keys) { forecourtKeys_ = std::move(keys); }

void TMainScreen::setMenuKeys(MenuKeys keys) { menuKeys_ = std::move(keys); }

void TMainScreen::setEndOfShift(std::function<void()> endOfShift) { endOfShift_ = std::move(endOfShift); }

// Sits on the whole application, so it also sees events of other windows and must narrow them
// down. Panel clicks and focus changes are handled first and passed on; keys then go to the key
// map, and only what the map leaves goes to the code field or the grid. Returning true keeps the
// event from the control.
bool TMainScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Once attachSale has installed the application-wide filter as well, one press arrives here
    // twice. That is harmless only as long as Panel48Click gives the same result when repeated.
    if (watched == Panel48 && event->type() == QEvent::MouseButtonPress)
        Panel48Click();
    if (sale_ && watched == PluCode && event->type() == QEvent::FocusIn)
        PluCodeEnter();
    if (sale_ && watched == PluCode && event->type() == QEvent::FocusOut)
        PluCodeExit(static_cast<QFocusEvent*>(event)->reason());
    // The panel and the two labels on it count as one target, because a double click goes to
    // whichever widget lies under the pointer.
    if (sale_ && event->type() == QEvent::MouseButtonDblClick &&
        (watched == Panel4 || watched == lblTextChange || watched == lblChange)) {
        Panel49aDblClick();
        return true;
    }
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool keyRelease = event->type() == QEvent::KeyRelease;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so window() differs and their keys reach them unchanged.
    if (!sale_ || !keyPreview_ || (!keyPress && !keyRelease) || !widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const auto key = static_cast<Qt::Key>(keyEvent->key());
    // Each key reaches the filter once per widget it travels through; only its first stop counts.
    if (watched != QApplication::focusWidget() && QApplication::focusWidget() &&
        QApplication::focusWidget()->window() == this)
        return QMainWindow::eventFilter(watched, event);
    // A release is consumed only for the sale-list key; other releases go on to the control.
    if (keyRelease)
        return FormKeyUp(key);
    if (FormKeyDown(key, keyEvent->modifiers()))
        return true;
    if (watched == PluCode)
        return PluCodeKeyPress(key, keyEvent->modifiers(), keyEvent->text());
    if (watched == DBGrid1)
        return DBGrid1KeyPress(key, keyEvent->text());
    return false;
}

// Only the key itself is compared here; dispatchKey weighs the modifiers. A mapped key is
// therefore swallowed even when its modifiers lead to no action.
bool TMainScreen::FormKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool mapped = std::ranges::any_of(mainScreenKeyMap(), [key](const KeyRow& row) { return row.key == key; });
    if (!mapped || !rights_)
        return false;
    dispatchKey(key, modifiers, *rights_, *this);
    // The controls never see the function keys, so no key acts twice.
    return true;
}

// Works on the release of the key, and consumes it even when no forecourt is attached.
bool TMainScreen::FormKeyUp(Qt::Key key)
{
    if (!isSaleListKey(key))
        return false;
    if (forecourtKeys_.toggleSaleLists)
        forecourtKeys_.toggleSaleLists();
    return true;
}

// Carries out what the key map chose. FormKeyDown lets nothing through without rights_, which
// attachSale sets together with sale_, so the cases use sale_ without a test. The panel cases call
// the same methods as the panel clicks, which check their rights themselves.
void TMainScreen::run(KeyAction action)
{
    switch (action) {
    case KeyAction::ClearDebugMemo:
        // The memo shows only in debug mode; when it is hidden the key leaves it alone.
        if (Memo1->isVisible())
            Memo1->clear();
        break;
    case KeyAction::LineAttendant:
        pickLineAttendant();
        break;
    case KeyAction::ResumeVoidedSale:
        resumeVoidedSale();
        break;
    case KeyAction::PanelF1:
        F1Click();
        break;
    case KeyAction::PanelF2:
        F2Click();
        break;
    case KeyAction::PanelF3:
        F3Click();
        break;
    case KeyAction::PanelF4:
        F4Click();
        break;
    case KeyAction::PanelF6:
        F6Click();
        break;
    case KeyAction::PanelF7:
        F7Click();
        break;
    case KeyAction::PanelF8:
        F8Click();
        break;
    case KeyAction::PanelF11:
        F11Click();
        break;
    case KeyAction::DeauthorisePump:
        deauthorisePump();
        break;
    case KeyAction::CashPayout:
        // A payout takes cash from the drawer as a drop does, so a completed one ends the
        // cash-drop warning too.
        if (shift::cash::showCashPayout(sale_->cashOffice(), cashOfficeView(), this))
            stopDropWarning();
        focusCode();
        break;
    case KeyAction::AccountPaymentKey:
        F9Click();
        break;
    case KeyAction::PanelF5:
        F5Click();
        break;
    case KeyAction::CancelSale:
        sale_->sale().cancelSale();
        showSale();
        RefreshSaleGrid();
        break;
    case KeyAction::ManualFuelSale:
        if (forecourtKeys_.manualFuelSale)
            forecourtKeys_.manualFuelSale();
        break;
    case KeyAction::PanelF10:
        F10Click();
        break;
    case KeyAction::VoidReceipt:
        voidReceipt();
        break;
    case KeyAction::AutoSaleMode:
        if (autoSaleKeys_.enter)
            autoSaleKeys_.enter();
        break;
    }
}

// With no session attached nobody holds a right.
bool TMainScreen::holdsRight(Right right) { return rights_ && rights_->holdsRight(right); }

// A panel without a right in the key map is open to everyone. One with a right needs a session
// that holds it, so it is refused before attachSale.
bool TMainScreen::mayPress(KeyAction panel)
{
    const auto right = panelRight(panel);
    return !right || holdsRight(*right);
}

void TMainScreen::ShowNoRightsWarning() { sale_->sale().environment().prompter.information(accounts::noRightsWarningText()); }

void TMainScreen::focusCode() { PluCode->setFocus(); }

// Returns true for a key that is dealt with or dropped, and false to let the field have it. The
// special characters are compared by text, not key code, so the main keyboard and the number pad
// act alike.
bool TMainScreen::PluCodeKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    core::sale::OpenSale& sale = sale_->sale();
    if (key == Qt::Key_L && modifiers == Qt::ControlModifier) {
        core::pumpsale::TfrmLink link(sale.environment().prompter, this);
        link.exec();
        return true;
    }
    if (key == Qt::Key_T && modifiers == Qt::ControlModifier) {
        auto settings = core::tillSettingsFile();
        forecourt::manual::switchAuthoriseMethod(settings, sale.environment().prompter);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        BitBtn1Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        PluCode->clear();
        return true;
    }
    if (text == "-") {
        // The sale decides whether its lines may be edited. The focus stays in the grid only while
        // SaleGridEditMode is set; otherwise PluCodeExit brings it back to the code field.
        if (sale.beginGridEdit()) {
            DBGrid1->setFocus();
            // Keeps a line the cashier has already picked; only without one does the newest line
            // become current.
            if (!DBGrid1->currentIndex().isValid() && saleLines_->rowCount() > 0)
                DBGrid1->selectRow(saleLines_->rowCount() - 1);
        }
        showSale();
        return true;
    }
    if (text == "*") {
        sale.multiplyLastLine();
        showSale();
        RefreshSaleGrid();
        return true;
    }
    // With something already typed, '?' falls through to the digit test and is dropped.
    if (text == "?" && PluCode->text().isEmpty()) {
        searchStock();
        return true;
    }
    // Only digits reach the field, and Backspace to mend them; '?' and every other typed key are
    // dropped.
    if (key == Qt::Key_Backspace)
        return false;
    // Keys without text, such as the arrows, pass to the field. So '7' and the left arrow return
    // false, while 'a' returns true and goes no further.
    const bool digit = text.size() == 1 && text.front().isDigit();
    return !text.isEmpty() && !digit;
}

// '-' removes the current line and Escape leaves the grid; both return to the code field. Other
// keys stay with the grid, so the arrows still move between lines.
bool TMainScreen::DBGrid1KeyPress(Qt::Key key, const QString& text)
{
    if (text == "-") {
        // removeLine wants the line's Number, not its row in the grid, and with no current line
        // there is nothing to remove.
        if (const auto line = currentSaleLine()) {
            sale_->sale().removeLine(*line);
            RefreshSaleGrid();
        }
        showSale();
        focusCode();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Cleared before the focus moves, because PluCodeExit stops guarding the code field while
        // the mode is on.
        sale_->sale().SaleGridEditMode = false;
        focusCode();
        return true;
    }
    return false;
}

// Teal means that typed keys land in the code field, red that they do not.
void TMainScreen::PluCodeEnter() { PluCode->setStyleSheet("QLineEdit { background: teal; }"); }

// Pulls the focus back to the code field whenever it strays within the main window, except during
// grid editing.
void TMainScreen::PluCodeExit(Qt::FocusReason reason)
{
    PluCode->setStyleSheet("QLineEdit { background: red; }");
    // Another window taking the focus (a dialog, a box) is no leaving of the field.
    if (sale_->sale().SaleGridEditMode || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Waits for the focus change in progress to finish. Both conditions are tested again on the
    // next turn of the event loop, because a dialog may have opened or grid editing may have begun
    // since. With PluCode as context the call is dropped if the field is gone.
    QTimer::singleShot(0, PluCode, [this] {
        if (isActiveWindow() && !sale_->sale().SaleGridEditMode)
            focusCode();
    });
}

// The cashier's name on a sale comes from the text of Label8, so that label is data as well as
// display. FormActivate and F8Click are the methods here that fill it.
void TMainScreen::noteCashier()
{
    core::sale::OpenSale& sale = sale_->sale();
    sale.cashierLabel = Label8->text().toStdString();
    sale.ReceiptData.SaleCashier = sale.cashierLabel;
}

// Enters the typed code into the sale and then follows the outcome. The outcome has a single
// value, so at most one of the follow-up windows opens.
void TMainScreen::BitBtn1Click()
{
    noteCashier();
    core::sale::OpenSale& sale = sale_->sale();
    const std::string code = PluCode->text().toStdString();
    // Cleared before the code is handled, so the field is already empty when an error box or
    // payment window opens.
    PluCode->clear();
    // A code that does not look up cleanly rings nothing; any other failure reaches the guard.
    const core::sale::EntryResult result = sale.BitBtn1Click(code);
    // Shown before any follow-up window, so the sale behind that window is up to date.
    showSale();
    RefreshSaleGrid();
    if (result.outcome == core::sale::EntryOutcome::NotOnStockFile) {
        TFrmScanError scanError(this);
        scanError.exec();
    }
    if (result.outcome == core::sale::EntryOutcome::RingPump)
        showRingWindow(result.pump);
    if (result.outcome == core::sale::EntryOutcome::PaymentWindow) {
        core::payment::TfrmPayment payment(sale_->payment(), this);
        payment.exec();
        afterRingOff();
    }
    // Without attached accounts the two account outcomes do nothing.
    if (result.outcome == core::sale::EntryOutcome::AccountRingOff && accounts_) {
        accounts_->ringOffToAccount(result.firstLine);
        afterRingOff();
    }
    if (result.outcome == core::sale::EntryOutcome::UlmaqRingOff && accounts_) {
        accounts_->ringOffToFirm();
        afterRingOff();
    }
    focusCode();
}

// Called whether or not the ring-off went through, since the callers do not look at the window's
// result; the sale itself tells what is left to show.
void TMainScreen::afterRingOff()
{
    CalCulateSales();
    RefreshSaleGrid();
}

void TMainScreen::showRingWindow(int pump)
{
    // Built at the first pump rung and reused afterwards; later calls only show it for another
    // pump. It is not modal, so the sale may change while it is open, and the hooks therefore
    // bring its changes back to this screen.
    if (!ringWindow_) {
        pumpRing_ = std::make_unique<core::pumpsale::PumpRing>(
            sale_->sale(), core::pumpsale::PumpRingSettings{settings_.TaggingEnabled, settings_.UlmaqMode});
        // The name is read at each call, so a cashier who logs in later is the one the reused
        // window gets.
        core::pumpsale::TfrmRing::Hooks hooks{[this] { return cashier_.CashierName; },
                              [this] {
                                  CalCulateSales();
                                  RefreshSaleGrid();
                              },
                              [this] {
                                  TFrmScanError scanError(this);
                                  scanError.exec();
                              },
                              [this] { PluCode->clear(); }};
        ringWindow_ = new core::pumpsale::TfrmRing(*pumpRing_, sale_->sale(), std::move(hooks), this);
    }
    ringWindow_->showForPump(pump);
}

// Recalculates the totals and shows them. showSale stands outside the try, so the flags and boxes
// the sale holds are shown even after a failed calculation.
void TMainScreen::CalCulateSales()
{
    try {
        sale_->sale().CalCulateSales();
    } catch (const std::exception&) {
        // The screen keeps what it showed; the next change of the sale calculates again.
    }
    showSale();
}

void TMainScreen::showFlashingWarning(const QString& text)
{
    // The caption is saved only when none is held. With two warnings in a row the second would
    // otherwise save the first warning as the sale caption.
    if (flashingCaption_.isNull())
        flashingCaption_ = Flashing->text();
    Flashing->setText(text);
    Flashing->show();
}

void TMainScreen::showSaleInProgress(bool flashing)
{
    // Puts the sale caption back and leaves the store null, so that the next warning saves it
    // afresh.
    if (flashing && !flashingCaption_.isNull())
        Flashing->setText(std::exchange(flashingCaption_, QString()));
    Flashing->setFlashEnabled(flashing);
    Flashing->setVisible(flashing);
}

// Copies the sale's state one way, from the sale to the controls. A change made only to a control
// here, such as hiding a warning, lasts until the next call.
void TMainScreen::showSale()
{
    const core::sale::OpenSale& sale = sale_->sale();
    edSubTotal->setText(saleText(sale.boxes.subTotal));
    edVAT->setText(saleText(sale.boxes.vat));
    edtotal->setText(saleText(sale.boxes.total));
    showSaleInProgress(sale.saleInProgressFlashing);
    lblflashdrop->setFlashEnabled(sale.cashDropFlashing);
    lblflashdrop->setVisible(sale.cashDropFlashing);
    // An empty change text keeps the previous customer's change on view.
    if (!sale.changeLabel.empty())
        lblChange->setText(saleText(sale.changeLabel));
}

// Reloads the lines and stands on the newest one, so the line keys act on it unless the cashier
// picks another. If the lines cannot be read, the grid keeps its old content.
void TMainScreen::RefreshSaleGrid()
{
    try {
        saleLines_->setLines(sale_->saleLines());
    } catch (const std::exception&) {
        return;
    }
    // With four lines this selects row 3, as rows count from zero.
    if (saleLines_->rowCount() > 0)
        DBGrid1->selectRow(saleLines_->rowCount() - 1);
    fitSaleGrid();
}

// Turns the grid's row into the line's Number, which is what the sale uses to find a line.
std::optional<int> TMainScreen::currentSaleLine() const
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return saleLines_->lineNumber(current.row());
}

void TMainScreen::fitSaleGrid()
{
    // The shop layout has its columns' widths; the forecourt's grid shows what its lines hold,
    // widening to the right as far as the window lets it.
    if (isShopTill(settings_.TillId))
        return;
    DBGrid1->resizeColumnsToContents();
    const int needed = contentWidth(*DBGrid1);
    // With a grid 388 wide and contents needing 300, the spare 88 goes to column 2 and the grid
    // stays filled to its edge.
    const int spare = DBGrid1->width() - needed;
    if (spare > 0) {
        DBGrid1->setColumnWidth(2, DBGrid1->columnWidth(2) + spare);
        return;
    }
    QWidget& saleArea = *panel(ScreenPlace::Sale);
    // Grows by what is lacking, but not past the window's right edge. In a window 1000 wide with
    // the sale area's right edge at 799 there is room for 200, so contents needing 450 in a 388
    // grid grow both by 62. At a width of 800 the room is 0 and nothing grows. The area is never
    // narrowed again here.
    const int grow = std::min(-spare, std::max(0, width() - saleArea.geometry().right() - 1));
    saleArea.resize(saleArea.width() + grow, saleArea.height());
    DBGrid1->resize(DBGrid1->width() + grow, DBGrid1->height());
}

// Shared by F1 and F2. The right is worked out here but handed to the payment, which answers
// NoRights when it refuses; the screen is refreshed on each outcome.
void TMainScreen::quickRingOff(bool cash)
{
    noteCashier();
    const core::payment::QuickOutcome outcome = sale_->payment().quickRingOff(
        cash ? core::payment::QuickKey::Cash : core::payment::QuickKey::Card,
        mayPress(cash ? KeyAction::PanelF1 : KeyAction::PanelF2), settings_.TaggingEnabled);
    if (outcome == core::payment::QuickOutcome::NoRights)
        ShowNoRightsWarning();
    showSale();
    RefreshSaleGrid();
}

void TMainScreen::F1Click() { quickRingOff(true); }

void TMainScreen::F2Click()
{
    quickRingOff(false);
    focusCode();
}

// Shows a progress window beside the printing, moved on by the step callback. The window closes
// when it goes out of scope, also after a failed print.
void TMainScreen::F3Click()
{
    if (mayPress(KeyAction::PanelF3)) {
        widgets::TfrmDisplay progress(nullptr, this);
        progress.setWindowTitle(tr("Print Receipt"));
        progress.show();
        try {
            sale_->printLastReceipt([&progress](int step) { widgets::StepBy(*progress.Bar1, step); });
        } catch (const std::exception&) {
            // The reprint of the last receipt is swallowed whatever fails: the cashier reprints from F4.
        }
    } else {
        ShowNoRightsWarning();
    }
    focusCode();
}

void TMainScreen::printLastReceipt(bool onDropPrinter)
{
    // The choice of printer holds for this one print. F3Click lets no standard exception from the
    // printing out, so the reset after it is reached.
    sale_->receiptPrinter().AccountReceipt = onDropPrinter;
    F3Click();
    // Without the right nothing printed: the next receipt still goes to the receipt printer.
    sale_->receiptPrinter().AccountReceipt = false;
}

// Serves both the panel's click and F9Click when no debtor waits. Totals and grid are refreshed
// afterwards because an account payment may have changed the sale.
void TMainScreen::f9Click()
{
    if (!mayPress(KeyAction::AccountPaymentKey)) {
        ShowNoRightsWarning();
        return;
    }
    if (accounts_)
        accounts_->f9Click();
    afterRingOff();
    focusCode();
}

void TMainScreen::F4Click()
{
    if (mayPress(KeyAction::PanelF4)) {
        // This session field is shared: F4 leaves 1 in it, voidReceipt 2 and pickLineAttendant 4,
        // each before its window opens.
        if (rights_)
            rights_->AttendantSearchCaller = 1;
        // The empty second argument stands where voidReceipt passes its voiding callback, so this
        // list can only reprint.
        core::receipt::TfrmReprint reprint(sale_->receiptPrinter(), {}, sale_->sale().environment().prompter, this);
        reprint.showModalFor(core::receipt::ReprintListCaller::Reprint);
    } else {
        ShowNoRightsWarning();
    }
    focusCode();
}

void TMainScreen::Panel49aDblClick()
{
    for (const auto& line : core::sale::payTypeSummaryLines()) {
        // The lines go out through the pump message log under pump number 0; without a forecourt
        // they are not shown.
        if (forecourt_)
            forecourt_->LogPumpMessage(0, line);
    }
}

void TMainScreen::voidReceipt()
{
    if (rights_)
        rights_->AttendantSearchCaller = 2;
    core::sale::OpenSale& sale = sale_->sale();
    // The callback holds the sale by reference, which is sound because the list is modal and gone
    // before this method returns.
    core::receipt::TfrmReprint list(
        sale_->receiptPrinter(), [&sale](const std::string& invoice) { VoidSale(sale, invoice); },
        sale.environment().prompter, this);
    list.showModalFor(core::receipt::ReprintListCaller::Void);
    showSale();
    RefreshSaleGrid();
}

void TMainScreen::F6Click()
{
    if (mayPress(KeyAction::PanelF6)) {
        // The drawer opens before the drop window, so it stands open even if the cashier then
        // cancels. Only a drop reported as done stops the warning.
        sale_->drawer().OpenCashDrawer(1, settings::qempos::Printers::Receipt);
        if (shift::cash::showCashDrop(sale_->cashOffice(), cashOfficeView(), this))
            stopDropWarning();
    } else {
        ShowNoRightsWarning();
    }
    focusCode();
}

// Shift and cashier are taken from the labels' texts, so a change of those captions also changes
// what the cash office windows receive.
shift::cash::MainScreenView TMainScreen::cashOfficeView() const
{
    return {lblShiftNumber->text().toStdString(), Label8->text().toStdString()};
}

void TMainScreen::stopDropWarning()
{
    // The sale's flag has to go as well, or the next showSale would switch the warning on again.
    sale_->sale().cashDropFlashing = false;
    lblflashdrop->setFlashEnabled(false);
    lblflashdrop->hide();
}

void TMainScreen::F7Click()
{
    if (!desk_)
        return;
    if (desk_->SupervisorCheck(this) && menuKeys_.showMainMenu)
        menuKeys_.showMainMenu();
    // Dropped after the menu call returns, and after a refused check too, so that one grant does
    // not carry over to the next press.
    desk_->session().MenuAccessGranted = false;
}

// Passes only if the check succeeds and right Seven is held. The result is kept first so that the
// grant can be dropped on both outcomes; without a desk the answer is no.
bool TMainScreen::supervisorAllowsFix()
{
    if (!desk_)
        return false;
    const bool allowed = desk_->SupervisorCheck(this) && holdsRight(Right::Seven);
    desk_->session().MenuAccessGranted = false;
    return allowed;
}

void TMainScreen::Panel48Click() { Memo1->clear(); }

void TMainScreen::F5Click()
{
    if (endOfShift_)
        endOfShift_();
}

void TMainScreen::F10Click()
{
    if (!mayPress(KeyAction::PanelF10))
        ShowNoRightsWarning();
    else if (forecourtKeys_.manualAuthorise)
        forecourtKeys_.manualAuthorise();
    focusCode();
}

// An account waiting for the cashier is what the account panel would show: without one the key
// presses "F9 Acc Payment"; with one it is the account's authorisation.
void TMainScreen::F9Click()
{
    // A hook that is not set counts as no debtor waiting.
    if (!menuKeys_.debtorWaiting || !menuKeys_.debtorWaiting()) {
        f9Click();
        return;
    }
    // Without right Nineteen the key ends here, with no warning and no account payment in its
    // place.
    if (holdsRight(Right::Nineteen) && menuKeys_.authoriseDebtor)
        menuKeys_.authoriseDebtor();
}

void TMainScreen::searchStock()
{
    setup::TfrmSearchMain search(settings_, this);
    // A window accepted without a chosen text counts as cancelled.
    if (search.exec() != QDialog::Accepted || !search.chosenText())
        return;
    // The chosen text goes through the code field and BitBtn1Click, so a searched item is rung up
    // just like a typed one.
    PluCode->setText(QString::fromStdString(*search.chosenText()));
    BitBtn1Click();
}

void TMainScreen::F8Click()
{
    if (!desk_)
        return;
    // The callback renews the cashier label and the window title. The label matters most, as
    // noteCashier and cashOfficeView read the name from it.
    desk_->F8Click(this, [this] {
        Label8->setText(saleText(desk_->session().CashierName));
        ShowStatusCaption();
    });
}

void TMainScreen::F11Click()
{
    // The desk decides whether the quick exit is allowed; close() then takes the ordinary way
    // through closeEvent.
    if (desk_ && desk_->F11Click(this))
        close();
}

void TMainScreen::pickLineAttendant()
{
    if (!desk_)
        return;
    desk_->session().AttendantSearchCaller = 4;
    // Fixed before the search opens, since a grid refresh in the meantime would move the selection
    // to the newest line. With no current line the search still opens, but its choice is not used.
    const auto line = currentSaleLine();
    accounts::TfrmAttendantSearch search(desk_->login().attendants(), this);
    search.setWindowTitle(tr("Search Attendant"));
    if (search.exec() != QDialog::Accepted || !search.chosenText() || !line)
        return;
    try {
        sale_->setLineAttendant(*line, *search.chosenText());
    } catch (const std::exception&) {
        // The line keeps its attendant.
    }
    RefreshSaleGrid();
}

// Puts a sale back in progress if its lines are still there. Having no lines, or failing to read
// them, leaves everything as it was.
void TMainScreen::resumeVoidedSale()
{
    try {
        if (sale_->saleLines().empty())
            return;
    } catch (const std::exception&) {
        return;
    }
    sale_->sale().SaleInProgress = true;
    // Switches the flash on directly; the next showSale goes by the sale's own
    // saleInProgressFlashing.
    showSaleInProgress(true);
}

void TMainScreen::deauthorisePump()
{
    // An empty answer means no pump was chosen, and nothing is dropped. Otherwise the pump number
    // goes to the forecourt's dropPreset callback.
    const auto pump = askPumpToDeauthorise(sale_->sale().environment().prompter, settings_.PumpCount);
    if (pump && forecourtKeys_.dropPreset)
        forecourtKeys_.dropPreset(*pump);
}

}  // namespace qem::till::app
