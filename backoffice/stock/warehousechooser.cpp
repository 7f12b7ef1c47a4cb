/*
 * Offers the warehouse names and groups read from permData and turns an OK into a checked choice.
 * The names are read once, at construction, while confirm() reads the table again, so a warehouse
 * renamed or deleted in between is refused. The outcome goes to the caller as a value and to the
 * shared session as ChooserConfirmed.
 */
#include "backoffice/stock/warehousechooser.h"

#include "backoffice/stock/warehouses.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/warehousetables.h"

#include <algorithm>

namespace qem::backoffice::stock {

namespace {

std::vector<std::string> namesOf(const std::vector<Warehouse>& warehouses)
{
    std::vector<std::string> names;
    for (const auto& warehouse : warehouses)
        names.push_back(warehouse.name);
    return names;
}

}  // namespace

// names_ is read through the member permData_, which is declared before it; the parameter has been
// moved from by then.
WarehouseChooser::WarehouseChooser(core::BackOfficeSession& session, ui::Prompter& prompter, db::Database permData)
    : session_(session), prompter_(prompter), permData_(std::move(permData)),
      names_(namesOf(listWarehouses(permData_)))
{
}

std::vector<std::string> WarehouseChooser::groups() const
{
    db::Table table(permData_, "StoGrp");
    table.open();
    std::vector<std::string> groups{std::string(kAllGroups)};
    for (; !table.eof(); table.next())
        groups.push_back(table.fieldByName(field::StoGrp::Group).asString());
    return groups;
}

std::optional<WarehouseChoice> WarehouseChooser::confirm(WarehouseChoice choice)
{
    const auto warehouses = listWarehouses(permData_);
    const auto known = std::find_if(warehouses.begin(), warehouses.end(), [&](const Warehouse& w) {
        return w.name == choice.name && tables::namesWarehouseTables(w.number);
    });
    if (known == warehouses.end()) {
        prompter_.error("Please choose a warehouse from the list.");
        return std::nullopt;
    }
    // The number comes from the table's row, whatever the caller had put in the choice.
    choice.number = known->number;
    session_.ChooserConfirmed = true;
    return choice;
}

void WarehouseChooser::cancel()
{
    session_.ChooserConfirmed = false;
}

}  // namespace qem::backoffice::stock
