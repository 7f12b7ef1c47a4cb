/*
 * Asks for a warehouse and a group before a stock listing, with optional sort order and quantity
 * settings. ChooseGroup runs the dialog modally; showEvent fills both lists, and btnOkClick
 * gathers the controls and passes them with the session to confirmGroupChoice. Its result becomes
 * choice_, which otherwise stays as it was constructed and is returned like that.
 */
#include "backoffice/stock/ui/groupchooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

namespace {

// The items of `box` in place of its own, its text the item at `current` (none when out of range).
void fill(QComboBox& box, const std::vector<std::string>& items, int current)
{
    // The lists are filled on every show, so the old items must go first.
    box.clear();
    for (const std::string& item : items)
        box.addItem(QString::fromStdString(item));
    // Index -1 selects nothing and gives an empty text. With a single item and `current` 1, the
    // test 1 < 1 fails and the box stays unselected.
    box.setCurrentIndex(current < box.count() ? current : -1);
}

}  // namespace

TfrmChooseGrp::TfrmChooseGrp(core::BackOfficeSession& session, GroupChooserOptions options, QWidget* parent)
    : QDialog(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Choose a group"));
    setModal(true);
    cboWH = new QComboBox(this);
    cboGrp = new QComboBox(this);
    rdqty = new QCheckBox(QStringLiteral("Print Item Quantity"), this);
    rdqty->setChecked(true);
    // Hiding the box does not uncheck it, so printQuantity is still true when the option is not
    // offered.
    rdqty->setVisible(options.showPrintQuantity);
    pnlstyle = new QWidget(this);
    rdnum = new QRadioButton(QStringLiteral("Sort Numeric"), pnlstyle);
    rdAlpha = new QRadioButton(QStringLiteral("Sort Alphabeticaly"), pnlstyle);
    // Also the order used when the panel is hidden, because btnOkClick reads the buttons either
    // way.
    rdnum->setChecked(true);
    auto* orders = new QVBoxLayout(pnlstyle);
    orders->addWidget(rdnum);
    orders->addWidget(rdAlpha);
    pnlstyle->setVisible(options.showOrder);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose a Warehouse"), this));
    layout->addWidget(cboWH);
    layout->addWidget(new QLabel(QStringLiteral("Choose a group for the report or choose ALL"), this));
    layout->addWidget(cboGrp);
    layout->addWidget(rdqty);
    layout->addWidget(pnlstyle);
    layout->addWidget(btnOk);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TfrmChooseGrp::showEvent(QShowEvent* event)
{
    // Filled before the base class handles the event, so the lists are there when the window
    // appears.
    fillLists();
    QDialog::showEvent(event);
}

void TfrmChooseGrp::fillLists()
{
    const GroupChooserLists lists = readGroupChooserLists();
    fill(*cboWH, lists.warehouses, 0);
    // The first group's description, after "All".
    fill(*cboGrp, lists.groups, 1);
}

void TfrmChooseGrp::btnOkClick()
{
    GroupChoice chosen;
    chosen.groupText = cboGrp->currentText().toStdString();
    chosen.warehouseName = cboWH->currentText().toStdString();
    chosen.order = rdAlpha->isChecked() ? StockOrder::Alphabetical : StockOrder::Numeric;
    chosen.printQuantity = rdqty->isChecked();
    choice_ = confirmGroupChoice(session_, std::move(chosen));
    accept();
}

GroupChoice ChooseGroup(core::BackOfficeSession& session, GroupChooserOptions options, QWidget* parent)
{
    TfrmChooseGrp chooser(session, options, parent);
    chooser.exec();
    return chooser.choice();
}

}  // namespace qem::backoffice::stock
