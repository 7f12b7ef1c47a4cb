/*
 * Serves the window that links shop items to attendants: it lists the attendants, looks up an
 * item's description and writes the Link row. The caller passes the description on to AddLink,
 * which checks the attendant but does not look the item up again.
 */
#include "till/core/pumpsale/attendantlinks.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/files.h"

namespace qem::till::core::pumpsale {

std::vector<AttendantChoice> attendantChoices()
{
    namespace f = field::Attend;
    db::Table attend("PermData", "Attend");
    attend.open();
    std::vector<AttendantChoice> choices;
    for (attend.first(); !attend.eof(); attend.next())
        choices.push_back(
            {attend.fieldByName(f::AttendantNo).asFloat(), attend.fieldByName(f::AttendantName).asString()});
    attend.close();
    return choices;
}

std::optional<std::string> FindStockItem(ui::Prompter& prompter, std::string_view pluText)
{
    std::optional<std::string> description;
    // Text that is no number takes the same way as an unknown code: no description, and the same
    // message.
    if (const auto plu = text::tryStrToFloat(pluText)) {
        db::Table stock("PermData", "Stock");
        stock.open();
        if (stock.findKey({*plu}))
            description = stock.fieldByName(field::Stock::Description).asString();
        stock.close();
    }
    if (!description)
        prompter.information("Plu Code not on file");
    return description;
}

bool AddLink(ui::Prompter& prompter, double attNumber, std::string_view pluText, const std::string& description)
{
    namespace f = field::Link;
    // Stays empty when the number is unknown, which is not the same as an attendant with a blank
    // name. Attend is read and closed before Link is touched, so a refused number neither creates
    // the table nor adds a row.
    std::optional<std::string> attName;
    {
        db::Table attend("PermData", "Attend");
        attend.open();
        if (attend.findKey({attNumber}))
            attName = attend.fieldByName(field::Attend::AttendantName).asString();
        attend.close();
    }
    if (!attName) {
        prompter.error("Attendant not on file ! ");
        return false;
    }
    if (!db::Database::fromAlias("TempData").tableExists("Link"))
        tables::CreateLinkFile();
    db::Table link("TempData", "Link");
    link.open();
    link.append();
    link.fieldByName(f::AttNumber).setAsFloat(attNumber);
    link.fieldByName(f::AttName).setValue(*attName);
    // Text that is no number is stored as 0.
    link.fieldByName(f::PluNumber).setAsFloat(text::tryStrToFloat(pluText).value_or(0));
    link.fieldByName(f::Description).setValue(description);
    link.post();
    link.close();
    return true;
}

}  // namespace qem::till::core::pumpsale
