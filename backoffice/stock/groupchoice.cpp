/*
 * Feeds the group chooser its two lists and, on OK, turns the picked texts into a group code and a
 * warehouse number. The confirmed choice goes out twice: into the session's chooser fields and
 * back to the caller as the changed copy.
 */
#include "backoffice/stock/groupchoice.h"

#include "backoffice/core/lookups.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/warehousetables.h"

#include <string_view>

namespace qem::backoffice::stock {

namespace {

// The text of `field` in every row of a PermData table, in table order.
std::vector<std::string> fieldTexts(std::string_view table, db::FieldName field)
{
    db::Table rows("PermData", table);
    rows.open();
    std::vector<std::string> texts;
    for (rows.first(); !rows.eof(); rows.next())
        texts.push_back(rows.fieldByName(field).asString());
    return texts;
}

}  // namespace

GroupChooserLists readGroupChooserLists()
{
    // "All" is put in first, so two StoGrp rows give three entries and a row's position in the
    // group list is its table position plus one.
    GroupChooserLists lists{.warehouses = fieldTexts("StoWH", field::StoWH::Name), .groups = {std::string(kAllGroups)}};
    for (std::string& description : fieldTexts("StoGrp", field::StoGrp::Description))
        lists.groups.push_back(std::move(description));
    return lists;
}

GroupChoice confirmGroupChoice(core::BackOfficeSession& session, GroupChoice chosen)
{
    chosen.confirmed = true;
    chosen.groupCode = core::GroupCodeOf(chosen.groupText);
    const int number = core::WarehouseNumberOf(chosen.warehouseName);
    // A number that names no warehouse tables becomes 0, the value that keeps ChosenWarehouse
    // untouched below.
    chosen.warehouseNumber = tables::namesWarehouseTables(number) ? number : 0;

    session.ChooserConfirmed = true;
    session.ChosenGroup = chosen.groupCode;
    if (chosen.warehouseNumber != 0)
        session.ChosenWarehouse = chosen.warehouseNumber;
    return chosen;
}

}  // namespace qem::backoffice::stock
