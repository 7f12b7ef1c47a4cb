/*
 * Lists, adds and renames stock groups, each call opening its own table object on StoGrp, so calls
 * share nothing but the stored data. Text to be stored passes through one helper that cuts it and
 * makes it upper case, which gives added and changed descriptions the same form.
 */
#include "backoffice/stock/stockgroups.h"

#include "backoffice/core/textrules.h"
#include "platform/db/table.h"
#include "platform/text/characters.h"
#include "tables/fieldnames.h"

namespace qem::backoffice::stock {

namespace {

namespace grp = field::StoGrp;

constexpr std::string_view kGroups = "StoGrp";

// Upper case, at most `length` characters.
std::string screenText(std::string_view typed, int length)
{
    // A code typed as "drinks" is cut to its first 4 characters and stored as "DRIN".
    return core::UpperCaseText(text::leadingCharacters(typed, static_cast<std::size_t>(length)));
}

void writeDescription(db::Table& groups, std::string_view description)
{
    groups.fieldByName(grp::Description).setValue(screenText(description, kGroupDescriptionLength));
}

}  // namespace

std::vector<tablemodel::GridColumn> stockGroupColumns()
{
    return {{grp::Group, "Group", 80}, {grp::Description, "Description", 200}};
}

void listStockGroups(tablemodel::TableModel& rows)
{
    db::Table groups("PermData", kGroups);
    groups.open();
    rows.load(groups);
}

std::vector<std::string> stockGroupDescriptions()
{
    db::Table groups("PermData", kGroups);
    groups.open();
    std::vector<std::string> descriptions;
    for (groups.first(); !groups.eof(); groups.next())
        descriptions.push_back(groups.fieldByName(grp::Description).asString());
    return descriptions;
}

std::string addStockGroup(std::string_view code, std::string_view description)
{
    std::string stored = screenText(code, kGroupCodeLength);
    db::Table groups("PermData", kGroups);
    groups.open();
    groups.append();
    groups.fieldByName(grp::Group).setValue(stored);
    writeDescription(groups, description);
    // The cut can make two typed codes equal: FOOD1 and FOOD2 both become FOOD, so the second is
    // refused as taken.
    groups.post();
    return stored;
}

bool changeGroupDescription(std::string_view code, std::string_view description)
{
    db::Table groups("PermData", kGroups);
    groups.open();
    // The code is looked up as given, without the cut and upper case addStockGroup applies, so
    // callers pass it as stored.
    if (!groups.findKey({code}))
        return false;
    groups.edit();
    writeDescription(groups, description);
    groups.post();
    return true;
}

}  // namespace qem::backoffice::stock
