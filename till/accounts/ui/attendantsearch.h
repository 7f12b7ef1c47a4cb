#pragma once
// The read-only lists of the attendants: TfrmAttendantSearch "Search Attendant", from which the
// cashier picks a name for the dialog that asked, and TfrmSerachAttendants "Search Attendants",
// from which the attendant window picks a number.

#include "till/accounts/attendants.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include <optional>
#include <string>

namespace qem::accounts {

enum class AttendantList {
    ByName,    // "Search Attendant": name, number, status; OK only
    ByNumber,  // "Search Attendants": number, name, status; OK and Cancel
};

class TfrmAttendantSearch : public QDialog {
    Q_OBJECT

public:
    // Lists `attendants` now; a table that cannot be read leaves the list empty.
    explicit TfrmAttendantSearch(const Attendants& attendants, QWidget* parent = nullptr,
                                 AttendantList list = AttendantList::ByName);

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
