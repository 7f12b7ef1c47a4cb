#pragma once
// TfrmAttendantSearch, "Search Attendant": a read-only list of the attendants from which the
// cashier picks a name for the dialog that asked.

#include "till/accounts/attendants.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include <optional>
#include <string>

namespace qem::accounts {

class TfrmAttendantSearch : public QDialog {
    Q_OBJECT

public:
    // Lists `attendants` now; a table that cannot be read leaves the list empty.
    explicit TfrmAttendantSearch(const Attendants& attendants, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QPushButton* okButton() const { return ok_; }

    // The text of the selected cell when OK closed the window: the name, unless the cashier
    // moved to another column.
    const std::optional<std::string>& chosenText() const { return chosen_; }

private:
    void choose();

    QTableWidget* grid_;
    QPushButton* ok_;
    std::optional<std::string> chosen_;
};

}  // namespace qem::accounts
