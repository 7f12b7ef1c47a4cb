/*
 * Shows the company row and related settings in edits and check boxes and writes each one back by
 * itself. The constructor reads the row once, and the build methods make the widgets through
 * makeFieldEdit(), makeEntryEdit() and makeSwitchBox(), which fill a widget first and then connect
 * its writer. Those edits go through commit() on Enter, which writes, shows a refusal or finds
 * nothing changed; check boxes and the custom line write straight from their change signals. The
 * recon settings sit in a group of their own that a button opens.
 */
#include "backoffice/app/ui/companywindow.h"

#include "backoffice/app/ui/dropsettingsgroup.h"
#include "common/widgets/windowparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

using core::CompanyEntry;
using core::CompanyField;
using core::CompanySwitch;

// Turns an enumerator into its index in the widget arrays, so the enumerators must not be negative
// and must stay below the array sizes.
std::size_t slot(auto value)
{
    return static_cast<std::size_t>(value);
}

// These entries are also written when the focus leaves them, not only on Enter; see
// makeEntryEdit().
bool isStatementAdvance(CompanyEntry entry)
{
    return entry == CompanyEntry::StatementTop || entry == CompanyEntry::StatementBottom ||
           entry == CompanyEntry::StatementPage2;
}

QPushButton* plainButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = named(new QPushButton(caption, parent), name);
    // In a dialog a push button is auto-default and would answer Enter, which here belongs to the
    // edits.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfrmCompany::TfrmCompany(core::BackOfficeSession& session, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), settings_(session), prompter_(prompter)
{
    setObjectName(QStringLiteral("frmCompany"));
    setWindowTitle(tr("Company information"));
    // May throw; the exception then leaves the constructor and is shown by the opener in
    // RegisterCompanyEntries().
    const core::CompanyFieldTexts stored = core::readCompanyFields();

    // Built in the order Enter moves through them.
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildCompanyDetails(stored));
    auto* right = new QVBoxLayout;
    right->addWidget(buildSundryDetails(stored));
    right->addWidget(buildEntries());
    right->addWidget(buildStatements());
    columns->addLayout(right);
    recon_ = new TDropSettingsGroup(this);
    columns->addWidget(recon_);
    close_ = plainButton(tr("Close"), "btnClose", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(close_, 0, Qt::AlignRight);

    // Filled before the connection below, because textChanged also fires for setText() and would
    // write the loaded line straight back.
    customLine_->setText(qText(session.CustomStatementLine));
    connect(customLine_, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.setCustomStatementLine(text.toStdString()); });
    // Runs at each keystroke and passes the name to the settings; the company field itself is
    // written by commit() on Enter. textEdited leaves out changes made by code.
    connect(fieldEdit(CompanyField::Name), &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setCompanyName(text.toStdString()); });
    connect(reconButton_, &QPushButton::clicked, recon_, &TDropSettingsGroup::open);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TfrmCompany::buildCompanyDetails(const core::CompanyFieldTexts& stored)
{
    auto* group = named(new QGroupBox(tr("Company Details :"), this), "gbCompany");
    auto* layout = new QVBoxLayout(group);
    for (CompanyField field : {CompanyField::Name, CompanyField::SAdress1, CompanyField::SAdress2, CompanyField::SAdress3,
                               CompanyField::SCode, CompanyField::BAdress1, CompanyField::BAdress2, CompanyField::BAdress3,
                               CompanyField::BCode, CompanyField::TelNumber, CompanyField::FaxNumber, CompanyField::VatNo})
        layout->addWidget(makeFieldEdit(field, stored));
    layout->addWidget(makeSwitchBox(CompanySwitch::Protect, tr("Protect Program (Use QemPos Logins)")));
    layout->addWidget(makeSwitchBox(CompanySwitch::DeleteLockFiles, tr("Delete   *.Lck Files")));
    layout->addWidget(makeSwitchBox(CompanySwitch::DeleteIndexFiles, tr("Delete Index Files")));
    return group;
}

QWidget* TfrmCompany::buildSundryDetails(const core::CompanyFieldTexts& stored)
{
    auto* group = named(new QGroupBox(tr("Sundry Details :"), this), "gbSundry");
    auto* layout = new QFormLayout(group);
    layout->addRow(tr("VAT % :"), makeFieldEdit(CompanyField::VAT, stored));
    layout->addRow(tr("Period :"), makeFieldEdit(CompanyField::Period, stored));
    layout->addRow(tr("Invoice Number :"), makeFieldEdit(CompanyField::InvoiceNumber, stored));
    layout->addRow(tr("Debtor Invoice :"), makeFieldEdit(CompanyField::DebtorInvoice, stored));
    // Connected only in the constructor, once the group it opens exists.
    reconButton_ = plainButton(tr("Settings for daily shift recons"), "btnRecon", group);
    layout->addRow(reconButton_);
    return group;
}

QWidget* TfrmCompany::buildEntries()
{
    auto* panel = named(new QWidget(this), "pnlEntries");
    auto* layout = new QFormLayout(panel);
    layout->addRow(tr("Number Of FC :"), makeEntryEdit(CompanyEntry::NumberFc));
    layout->addRow(tr("Number Of POS :"), makeEntryEdit(CompanyEntry::NumberPos));
    layout->addRow(tr("Statem. Top Line"), makeEntryEdit(CompanyEntry::StatementTop));
    layout->addRow(tr("Statem. Bottum Line"), makeEntryEdit(CompanyEntry::StatementBottom));
    layout->addRow(tr("2de Page Line"), makeEntryEdit(CompanyEntry::StatementPage2));
    customLine_ = named(new QLineEdit(panel), "edCustomLine");
    layout->addRow(customLine_);
    return panel;
}

QWidget* TfrmCompany::buildStatements()
{
    auto* panel = named(new QWidget(this), "pnlStatements");
    auto* layout = new QFormLayout(panel);
    layout->addRow(makeSwitchBox(CompanySwitch::PrintCurrent, tr("Print Current/30/60/90 days on statements")));
    layout->addRow(tr("Statement Line1"), makeEntryEdit(CompanyEntry::State1));
    layout->addRow(tr("Statement line 2"), makeEntryEdit(CompanyEntry::State2));
    return panel;
}

QLineEdit* TfrmCompany::makeFieldEdit(CompanyField field, const core::CompanyFieldTexts& stored)
{
    auto* edit = new QLineEdit(qText(stored[slot(field)]), this);
    edit->setObjectName(QStringLiteral("db") + qText(core::companyFieldName(field)));
    if (const int width = core::companyFieldWidth(field); width > 0)
        edit->setMaxLength(width);
    fields_[slot(field)] = edit;
    moveOnAfter(edit, [field](std::string_view typed) { return core::writeCompanyField(field, typed); });
    return edit;
}

QLineEdit* TfrmCompany::makeEntryEdit(CompanyEntry entry)
{
    auto* edit = new QLineEdit(qText(settings_.entryText(entry)), this);
    // Names count from 1: the entry at index 0 is "ed1".
    edit->setObjectName(QStringLiteral("ed%1").arg(slot(entry) + 1));
    entries_[slot(entry)] = edit;
    const auto write = [this, entry](std::string_view typed) { return settings_.setEntry(entry, typed); };
    moveOnAfter(edit, write);
    // Leaving the edit fires editingFinished, and so does Enter. After an Enter that stored the
    // text, commit() finds the edit unmodified and does not write it again.
    if (isStatementAdvance(entry))
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, write] { commit(edit, write); });
    return edit;
}

QCheckBox* TfrmCompany::makeSwitchBox(CompanySwitch which, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QStringLiteral("cb%1").arg(slot(which) + 1));
    // Set before the connection, so loading the state does not write it back.
    box->setChecked(settings_.isOn(which));
    switches_[slot(which)] = box;
    connect(box, &QCheckBox::toggled, this, [this, which](bool on) { settings_.setSwitch(which, on); });
    return box;
}

void TfrmCompany::moveOnAfter(QLineEdit* edit, const std::function<std::optional<std::string>(std::string_view)>& write)
{
    // The focus moves on only when commit() says the text is stored or unchanged. `write` is
    // copied into the slot, since the caller's function object may be gone when Enter is pressed.
    connect(edit, &QLineEdit::returnPressed, this, [this, edit, write] {
        if (commit(edit, write))
            focusNextChild();
    });
}

bool TfrmCompany::commit(QLineEdit* edit, const std::function<std::optional<std::string>(std::string_view)>& write)
{
    // The error box takes the focus from the edit, which can fire editingFinished while the
    // refusal is on screen; without this check commit() would run again inside itself.
    if (refusing_)
        return false;
    // Qt sets this flag on typing and clears it on setText(), so a loaded text passes as
    // unchanged.
    if (!edit->isModified())
        return true;
    std::optional<std::string> refusal;
    try {
        refusal = write(edit->text().toStdString());
    } catch (const std::exception& error) {
        // An exception from the writer is treated as a refusal with its own text, and so does not
        // escape through Qt's signal delivery.
        refusal = error.what();
    }
    if (!refusal) {
        edit->setModified(false);
        return true;
    }
    refusing_ = true;
    prompter_.error(*refusal);
    refusing_ = false;
    edit->setFocus();
    return false;
}

void TfrmCompany::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit hands Enter on to its parents after its own signals, and QDialog would answer it
    // by pressing a default button. Escape still reaches QDialog and closes the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

QLineEdit* TfrmCompany::fieldEdit(CompanyField field) const
{
    return fields_[slot(field)];
}

QLineEdit* TfrmCompany::entryEdit(CompanyEntry entry) const
{
    return entries_[slot(entry)];
}

QCheckBox* TfrmCompany::switchBox(CompanySwitch which) const
{
    return switches_[slot(which)];
}

void RegisterCompanyEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                            QWidget* parent)
{
    openers.add(core::Action::CompanyInformation, [&session, &prompter, parent] {
        try {
            // A new window is made for each opening, so the row is read afresh.
            TfrmCompany window(session, prompter, parent);
            window.exec();
        } catch (const std::exception& error) {
            prompter.error(error.what());  // the company row could not be read
        }
    });
}

}  // namespace qem::backoffice::app
