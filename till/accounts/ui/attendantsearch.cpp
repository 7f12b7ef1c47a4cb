/*
 * Shows the attendants in a pick list built for one of two kinds of search. The list kind settles
 * the title, the column order and the buttons, while the rows come from a lambda passed to
 * PickList that reads the attendants by reference.
 */
#include "till/accounts/ui/attendantsearch.h"

#include "tables/fieldnames.h"

#include <exception>

namespace qem::till::accounts {
namespace {

namespace a = field::Attend;

// The first column is what chosenText() yields unless the user moves to another, so ByName must
// lead with the name and ByNumber with the number.
std::vector<tablemodel::GridColumn> attendantColumns(AttendantList list)
{
    const tablemodel::GridColumn name{a::AttendantName, "AttendantName"};
    const tablemodel::GridColumn number{a::AttendantNo, "AttendantNo"};
    const tablemodel::GridColumn status{a::Status, "Status"};
    if (list == AttendantList::ByName)
        return {name, number, status};
    return {number, name, status};
}

}  // namespace

TfrmAttendantSearch::TfrmAttendantSearch(const Attendants& attendants, QWidget* parent, AttendantList list)
    : PickList(list == AttendantList::ByName ? QStringLiteral("Search Attendant") : QStringLiteral("Search Attendants"),
               attendantColumns(list),
               [&attendants](tablemodel::TableModel& rows) {
                   try {
                       // Rows added before a throw are dropped by the handler.
                       attendants.list(rows);
                   } catch (const std::exception&) {
                       // Nothing to pick from; the cashier types the name instead.
                       rows.clear();
                   }
               },
               parent)
{
    const bool byName = list == AttendantList::ByName;
    ok_ = addButton(QDialogButtonBox::Ok, byName ? QStringLiteral("btnOKAtt") : QStringLiteral("btnOk"),
                    QStringLiteral("OK"));
    if (!byName)
        addButton(QDialogButtonBox::Cancel, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
}

}  // namespace qem::till::accounts
