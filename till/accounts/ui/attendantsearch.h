#pragma once
// The read-only lists of the attendants: TfrmAttendantSearch "Search Attendant", from which the
// cashier picks a name for the dialog that asked, and TfrmSerachAttendants "Search Attendants",
// from which the attendant window picks a number.

#include "common/tablemodel/ui/picklist.h"
#include "till/accounts/attendants.h"

namespace qem::till::accounts {

enum class AttendantList {
    ByName,    // "Search Attendant": name, number, status; OK only
    ByNumber,  // "Search Attendants": number, name, status; OK and Cancel
};

class TfrmAttendantSearch final : public tablemodel::PickList {
    Q_OBJECT

public:
    // Lists `attendants` when shown; a table that cannot be read leaves the list empty.
    // `attendants` must outlive the window.
    explicit TfrmAttendantSearch(const Attendants& attendants, QWidget* parent = nullptr,
                                 AttendantList list = AttendantList::ByName);

    // chosenText() once OK closed the window: the name (or number), unless the cashier moved to
    // another column.
    QPushButton* okButton() const { return ok_; }

private:
    QPushButton* ok_;
};

}  // namespace qem::till::accounts
