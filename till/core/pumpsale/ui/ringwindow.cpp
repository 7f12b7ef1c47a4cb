/*
 * Shows the deliveries stacked on one pump and passes the chosen one to PumpRing. The pump number
 * sits in the hidden Edit1, and FormActivate rebuilds the grid from it whenever the window is
 * shown or becomes active, since the stack can change while the window is open. OK takes the
 * current row, tells the main screen, offers the attendant's linked items and closes. However the
 * window is closed, hideEvent does the final clean-up through the hooks.
 */
#include "till/core/pumpsale/ui/ringwindow.h"

#include "common/widgets/gridfit.h"
#include "common/widgets/rowpicker.h"

#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"
#include "till/core/pumpsale/ui/linkringwindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::till::core::pumpsale {

namespace {

// Fixed notation with the number of decimals from the regional settings, so the amounts follow the
// till's own format.
QString ringMoneyText(text::Currency amount)
{
    const auto& regional = text::RegionalSettings::current();
    return QString::fromStdString(
        floatToStrF(amount, text::FloatFormat::Fixed, 18, regional.currencyDecimals, regional));
}

}  // namespace

TfrmRing::TfrmRing(PumpRing& ring, sale::OpenSale& sale, Hooks hooks, QWidget* parent)
    : QDialog(parent), ring_(ring), sale_(sale), hooks_(std::move(hooks))
{
    // Not modal, so the main screen stays usable while deliveries are listed; this is why the
    // activation changes below have to be handled.
    setModal(false);
    Edit1 = new QLineEdit(this);
    Edit1->hide();
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Time"), QStringLiteral("Attendant"),
                                        QStringLiteral("FuelType"), QStringLiteral("PPL"), QStringLiteral("Liters"),
                                        QStringLiteral("Money")});
    // The column holds the delivery's Number, which identifies the row both when it is taken and
    // when the selection is restored.
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    makeRowPicker(DBGrid1);

    btnContinue = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses OK and so takes the current row; Cancel is kept from becoming the default in
    // its place.
    btnContinue->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Cancel"), this);
    btnClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnContinue);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons);

    connect(btnContinue, &QPushButton::clicked, this, [this] { btnContinueClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRing::showForPump(int pump)
{
    setWindowTitle(QStringLiteral("Pump Number  ") + QString::number(pump));
    // Must be set before the grid is filled, as FormActivate takes the pump from here.
    Edit1->setText(QString::number(pump));
    // show() does nothing for a window that is already visible, so no showEvent would follow and
    // the grid would still list the previous pump.
    if (isVisible())
        FormActivate();
    show();
    raise();
    activateWindow();
}

void TfrmRing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Runs for OK, Cancel and Escape alike, as all of them hide the dialog. After a taken delivery
// saleChanged has therefore already run once, so the hook must bear being called again.
void TfrmRing::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    FormDeactivate();
    if (hooks_.saleChanged)
        hooks_.saleChanged();
}

void TfrmRing::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Activation also changes while the window is hidden; reading the stack then would be wasted,
    // and showEvent fills the grid anyway.
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TfrmRing::FormDeactivate()
{
    if (hooks_.emptyCodeField)
        hooks_.emptyCodeField();
}

// Rebuilds the grid but keeps the cashier's selection by Number, not by row. With 11, 12 and 13
// listed and 12 current, losing 11 moves 12 up to the first row and it stays current; if 12 itself
// is gone, the first row becomes current.
void TfrmRing::FormActivate()
{
    // Has to be read before the rows are replaced, because the old items are deleted as the new
    // ones are set.
    const int selected = DBGrid1->currentRow();
    const QString selectedNumber =
        selected >= 0 && DBGrid1->item(selected, 0) ? DBGrid1->item(selected, 0)->text() : QString();
    std::vector<StackedDelivery> rows;
    try {
        rows = pumpStack(Edit1->text().toInt());
    } catch (const std::exception&) {
        // An unreadable stack lists nothing; the deliveries stay where they are.
    }
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const StackedDelivery& d = rows[static_cast<std::size_t>(row)];
        const QStringList cells{QString::number(d.Number), QString::fromStdString(d.Time),
                                QString::fromStdString(d.Attendant), QString::fromStdString(d.FuelType),
                                ringMoneyText(d.UnitCost), QString::fromStdString(text::floatToStr(d.Quantity)),
                                ringMoneyText(d.TotalCurr)};
        for (int column = 0; column < cells.size(); ++column)
            DBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    fitGridToContents(*DBGrid1);
    adjustSize();
    // With no earlier selection the number is an empty string, which matches no row, so the first
    // row stays current. An empty stack gives -1.
    int current = rows.empty() ? -1 : 0;
    for (int row = 0; row < DBGrid1->rowCount(); ++row)
        if (DBGrid1->item(row, 0)->text() == selectedNumber)
            current = row;
    DBGrid1->setCurrentCell(current, 1);
    DBGrid1->setFocus();
}

void TfrmRing::btnContinueClick()
{
    const int row = DBGrid1->currentRow();
    if (row >= 0 && DBGrid1->item(row, 0)) {
        // Asked for at the moment of taking and not when the window opens, so a change of cashier
        // in between counts.
        const std::string cashier = hooks_.CashierName ? hooks_.CashierName() : std::string();
        const TakeResult result = ring_.TakePumpSale(DBGrid1->item(row, 0)->text().toStdString(), cashier);
        // Called before the linked items are offered, because the link window blocks until it is
        // closed and the fuel line should be on screen by then.
        if (result.outcome == TakeOutcome::Taken && hooks_.saleChanged)
            hooks_.saleChanged();
        if (result.linkedAttendant) {
            // Gets the same saleChanged hook, so each linked item also shows up in the sale as
            // soon as it is rung.
            TfrmLinkRing linkSale(sale_, *result.linkedAttendant, hooks_.showScanError, hooks_.saleChanged, this);
            linkSale.exec();
        }
    }
    // Closes the window whatever the outcome, also when no row was selected. A delivery that was
    // refused or failed is still on its stack and is listed again the next time.
    accept();
}

}  // namespace qem::till::core::pumpsale
