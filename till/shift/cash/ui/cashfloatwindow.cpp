/*
 * Shows the current cash float beside a field for the new one and hands the typed text to the
 * CashFloat it was given. The window checks nothing itself: CashFloat decides whether the text is
 * accepted.
 */
#include "till/shift/cash/ui/cashfloatwindow.h"

#include "common/widgets/enterkey.h"
#include "till/shift/cash/ui/settingswindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qem::till::shift::cash {

TfrmCashFloat::TfrmCashFloat(CashFloat& cashFloat, QWidget* parent) : QDialog(parent), cashFloat_(cashFloat)
{
    setWindowTitle(QStringLiteral("Set Cash Float"));
    auto* group = new QGroupBox(QStringLiteral("Set Cash Float :"), this);
    lblCashFloat = new QLabel(QString::fromStdString(CashFloat::oldFloatText()), group);
    edNewCashFloat = new QLineEdit(QStringLiteral("0.00"), group);
    auto* fields = new QFormLayout(group);
    fields->addRow(QStringLiteral("Old Cash Float :"), lblCashFloat);
    fields->addRow(QStringLiteral("New Cash Float :"), edNewCashFloat);
    std::tie(BitBtn2, BitBtn1) = addOkCancel(*this, group);

    widgets::onEnterKey(edNewCashFloat, [this] { focusNextChild(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // A refused amount leaves the window open with the text still in the field, so it can be
        // corrected.
        if (cashFloat_.BitBtn2Click(edNewCashFloat->text().toStdString()))
            accept();
    });
}

}  // namespace qem::till::shift::cash
