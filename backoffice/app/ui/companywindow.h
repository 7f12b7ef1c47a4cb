#pragma once
// TfrmCompany, "Company information": the site's company row and the back office's settings
// around it. Every value is written as it is entered (Enter moves on and writes); there is no
// separate save.

#include "backoffice/core/companyfields.h"
#include "backoffice/core/companysettings.h"
#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qem::backoffice::app {

class TDropSettingsGroup;

class TfrmCompany final : public QDialog {
    Q_OBJECT

public:
    // Throws the engine's errors when the company row cannot be read.
    TfrmCompany(core::BackOfficeSession& session, ui::Prompter& prompter, QWidget* parent = nullptr);

    QLineEdit* fieldEdit(core::CompanyField field) const;
    QLineEdit* entryEdit(core::CompanyEntry entry) const;
    QCheckBox* switchBox(core::CompanySwitch which) const;
    QLineEdit* customLineEdit() const { return customLine_; }
    QPushButton* reconButton() const { return reconButton_; }
    TDropSettingsGroup* reconGroup() const { return recon_; }
    QPushButton* closeButton() const { return close_; }

protected:
    // Enter belongs to the edits: it never closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildCompanyDetails(const core::CompanyFieldTexts& stored);
    QWidget* buildSundryDetails(const core::CompanyFieldTexts& stored);
    QWidget* buildEntries();
    QWidget* buildStatements();
    QLineEdit* makeFieldEdit(core::CompanyField field, const core::CompanyFieldTexts& stored);
    QLineEdit* makeEntryEdit(core::CompanyEntry entry);
    QCheckBox* makeSwitchBox(core::CompanySwitch which, const QString& caption);
    // Writes a changed edit's text; a refusal is shown and the focus stays. True when the text
    // is stored (or was not changed).
    bool commit(QLineEdit* edit, const std::function<std::optional<std::string>(std::string_view)>& write);
    void moveOnAfter(QLineEdit* edit, const std::function<std::optional<std::string>(std::string_view)>& write);

    core::CompanySettings settings_;
    ui::Prompter& prompter_;
    std::array<QLineEdit*, core::kCompanyFieldCount> fields_{};
    std::array<QLineEdit*, core::kCompanyEntryCount> entries_{};
    std::array<QCheckBox*, core::kCompanySwitchCount> switches_{};
    QLineEdit* customLine_ = nullptr;
    QPushButton* reconButton_ = nullptr;
    TDropSettingsGroup* recon_ = nullptr;
    QPushButton* close_ = nullptr;
    bool refusing_ = false;  // a refusal is on screen: the focus leaving for it writes nothing
};

// The Setup menu's "Company information"; `parent` owns the window while it shows.
void RegisterCompanyEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                            QWidget* parent);

}  // namespace qem::backoffice::app
