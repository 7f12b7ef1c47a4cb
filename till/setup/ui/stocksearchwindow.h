#pragma once
// TfrmSearchMain "Search Stock": the till's shop items by description; typed letters move to the
// nearest description, shown in the caption. OK leaves the chosen cell's text (chosenText(): the
// product number unless the cashier moved to another column) for whoever asked.

#include "common/tablemodel/ui/picklist.h"
#include "till/core/settings/tillsettings.h"

namespace qem::till::setup {

class TfrmSearchMain final : public tablemodel::PickList {
    Q_OBJECT

public:
    // `settings` must outlive the window.
    explicit TfrmSearchMain(const core::settings::TillSettings& settings, QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }

private:
    QPushButton* ok_;
};

}  // namespace qem::till::setup
