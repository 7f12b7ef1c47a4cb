#include "till/core/autosale/ui/autosalewindow.h"

#include "till/core/autosale/autosalelist.h"
#include "till/core/autosale/ui/autoattdropwindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::till {

TfrmAutoSales::TfrmAutoSales(AutoSaleWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      DBGrid1(new QTableWidget(0, static_cast<int>(AutoSaleColumns.size()), this)),
      BitBtn3(new QPushButton("Drop", this)),
      BitBtn2(new QPushButton("Print Att Sales", this)),
      BitBtn1(new QPushButton("Close", this)),
      services_(std::move(services))
{
    setWindowTitle("Auto Sale Mode");
    setFixedSize(565, 420);
    auto* title = new QLabel("Auto Sale Mode", this);
    title->setAlignment(Qt::AlignCenter);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    for (std::size_t column = 0; column < AutoSaleColumns.size(); ++column) {
        const int c = static_cast<int>(column);
        DBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(AutoSaleColumns[column].title.data(),
                                                                                   AutoSaleColumns[column].title.size())));
        DBGrid1->setColumnWidth(c, AutoSaleColumns[column].width);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn3, BitBtn2, BitBtn1}) {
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
    const auto rows = readAutoSales();
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < AutoSaleColumns.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[row][column]));
            if (AutoSaleColumns[column].centred)
                item->setTextAlignment(Qt::AlignCenter);
            DBGrid1->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
}

void TfrmAutoSales::BitBtn3Click()
{
    AutoAttDrops drops(services_.drops);
    TFrmAutoAttDrop dialog(drops, this);
    dialog.exec();
    showAutoSales();
}

void TfrmAutoSales::BitBtn1Click()
{
    if (!services_.prompter.askYesNo(ui::MessageKind::Information, "Exit AutoSales Mode"))
        return;
    services_.mode.leave();
    accept();
}

}  // namespace qem::till
