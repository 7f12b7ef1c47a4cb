/*
 * Runs the modal window of auto-sale mode: a grid over sales_, a button row and the answers to the
 * buttons. The constructor binds the grid to the empty model first and fills it last, and from
 * then on showAutoSales reloads that same model after an activation or a closed drop dialog. The
 * mode is left in BitBtn1Click alone, once the cashier has agreed.
 */
#include "till/core/autosale/ui/autosalewindow.h"

#include "common/tablemodel/ui/gridview.h"
#include "till/core/autosale/autosalelist.h"
#include "till/core/autosale/ui/autoattdropwindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::till::core::autosale {

TfrmAutoSales::TfrmAutoSales(AutoSaleWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      DBGrid1(new QTableView(this)),
      BitBtn3(new QPushButton("Drop", this)),
      BitBtn2(new QPushButton("Print Att Sales", this)),
      BitBtn1(new QPushButton("Close", this)),
      services_(std::move(services)), sales_(autoSaleColumns())
{
    setWindowTitle("Auto Sale Mode");
    setFixedSize(565, 420);
    auto* title = new QLabel("Auto Sale Mode", this);
    title->setAlignment(Qt::AlignCenter);
    tablemodel::showRows(*DBGrid1, sales_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn3, BitBtn2, BitBtn1}) {
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them, Close included.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { services_.printDropSheet(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    showAutoSales();
}

void TfrmAutoSales::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The list shows the sales as they stand whenever the window comes back to the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showAutoSales();
}

void TfrmAutoSales::showAutoSales()
{
    listAutoSales(sales_);
}

void TfrmAutoSales::BitBtn3Click()
{
    // Declared before the dialog that works on it, so it is destroyed after it.
    AutoAttDrops drops(services_.drops);
    TFrmAutoAttDrop dialog(drops, this);
    dialog.exec();
    showAutoSales();
}

void TfrmAutoSales::BitBtn1Click()
{
    if (!services_.prompter.askYesNo(ui::MessageKind::Information, "Exit AutoSales Mode"))
        return;
    // The mode ends before accept lets a caller waiting in exec go on.
    services_.mode.leave();
    accept();
}

}  // namespace qem::till::core::autosale
