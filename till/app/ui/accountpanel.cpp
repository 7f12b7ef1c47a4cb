/*
 * Shows one account as five labelled values in a framed panel that lies over its parent. The
 * labels are made once as children of the panel, and each call of showAccount fills them all and
 * then sets the visibility.
 */
#include "till/app/ui/accountpanel.h"

#include <QFormLayout>
#include <QLabel>

#include <utility>

namespace qem::till::app {

namespace {

// The parent owns the label and deletes it, so no caller has to. The object name lets it be found
// by name or style sheet.
QLabel* panelValue(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

AccountPanel::AccountPanel(QWidget* parent)
    : QFrame(parent),
      lblAccNum(panelValue("lblAccNum", this)),
      lblAccName(panelValue("lblAccName", this)),
      lblRegNum(panelValue("lblRegNum", this)),
      lblBalance(panelValue("lblBalance", this)),
      lbllimit(panelValue("lbllimit", this))
{
    setObjectName("pnlAccounts");
    setFrameShape(QFrame::Panel);
    // Paints the panel's own background, so that widgets beneath it do not show through.
    setAutoFillBackground(true);
    auto* rows = new QFormLayout(this);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setVerticalSpacing(1);
    rows->addRow(tr("Account"), lblAccNum);
    rows->addRow(tr("Name"), lblAccName);
    rows->addRow(tr("Vehicle"), lblRegNum);
    rows->addRow(tr("Balance"), lblBalance);
    rows->addRow(tr("Limit"), lbllimit);
    // Without this the panel would appear, empty, together with its parent.
    hide();
}

void AccountPanel::showAccount(const accounts::tags::AccountPanelView& view, bool visible)
{
    // Holds pointers into the view, not copies, which is enough because the array ends with this
    // call.
    const std::pair<QLabel*, const std::string*> labels[] = {
        {lblAccNum, &view.AccNum}, {lblAccName, &view.AccName}, {lblRegNum, &view.RegNum},
        {lblBalance, &view.Balance}, {lbllimit, &view.Limit},
    };
    // Runs for a hidden panel too, so no text of an earlier account stays behind.
    for (const auto& [label, text] : labels)
        label->setText(QString::fromStdString(*text));
    setVisible(visible);
    // Brings the panel above sibling widgets that may have been raised since it was last shown.
    if (visible)
        raise();
}

}  // namespace qem::till::app
