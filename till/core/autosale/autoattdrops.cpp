/*
 * Keeps the cash drops of the auto-sale attendants in the AutoAtt table: it lists the names, works
 * out a balance as sales less drops, and adds a drop. Nothing is held in memory between calls;
 * each one opens the table afresh.
 */
#include "till/core/autosale/autoattdrops.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

#include <algorithm>

namespace qem::till::core::autosale {

namespace {

// With two currency decimals 12.5 becomes 12.50, written with the regional separator.
std::string fixedMoney(text::Currency amount)
{
    return floatToStrF(amount, text::FloatFormat::Fixed, 18, text::RegionalSettings::current().currencyDecimals);
}

}  // namespace

std::vector<std::string> AutoAttDrops::names()
{
    std::vector<std::string> all;
    db::Table attendants("TempData", "AutoAtt");
    attendants.open();
    for (attendants.first(); !attendants.eof(); attendants.next()) {
        std::string name = attendants.fieldByName(field::AutoAtt::name).asString();
        // A name in several rows is listed once, at the place of its first row.
        if (std::ranges::find(all, name) == all.end())
            all.push_back(std::move(name));
    }
    return all;
}

std::optional<AttendantBalance> AutoAttDrops::ShowAttendantBalance(const std::string& name)
{
    db::Table attendants("TempData", "AutoAtt");
    attendants.open();
    if (!attendants.findKey({name}))
        return std::nullopt;
    const text::Currency sales = db::moneyOf(attendants.fieldByName(field::AutoAtt::Sale));
    const text::Currency drops = db::moneyOf(attendants.fieldByName(field::AutoAtt::Drop));
    // Subtracted before formatting: sales of 500 and drops of 300 leave 200. Drops above the sales
    // give a negative balance.
    return AttendantBalance{fixedMoney(sales), fixedMoney(drops), fixedMoney(sales - drops)};
}

// The checks run before the transaction opens, so none stays open while the error box or the
// supervisor's approval is waited for.
AutoAttDrops::DropResult AutoAttDrops::AddDrop(const std::string& name, const std::string& amountText)
{
    const auto amount = text::tryStrToCurr(amountText);
    // Zero is refused like unreadable text.
    if (!amount || *amount == text::Currency{}) {
        services_.prompter.error("Incorrect Amount");
        return DropResult::IncorrectAmount;
    }
    if (!ShowAttendantBalance(name))
        return DropResult::NoAttendant;
    std::optional<std::string> supervisor;
    if (*amount < text::Currency{}) {
        // A negative amount takes back an earlier drop and needs a supervisor; with no way to ask
        // for one it is refused.
        supervisor = services_.supervisorHoldingSix ? services_.supervisorHoldingSix() : std::nullopt;
        if (!supervisor)
            return DropResult::NotAllowed;
    }

    db::Transaction work({db::Database::fromAlias("TempData")});
    db::Table attendants("TempData", "AutoAtt");
    attendants.open();
    // Looked up again, as the row may have gone since the first check.
    if (!attendants.findKey({name}))
        return DropResult::NoAttendant;
    attendants.edit();
    auto drop = attendants.fieldByName(field::AutoAtt::Drop);
    // Added to the stored total: 300 with a drop of -50 becomes 250.
    drop.setValue(db::moneyValue(db::moneyOf(drop) + *amount));
    attendants.post();
    attendants.close();
    // The correction stands only with its supervisor on record.
    if (supervisor)
        services_.errorLog.WriteErrorLog("AutoSale drop of " + currToStr(*amount) + " for " + name +
                                         " allowed by " + *supervisor);
    // If writing the log throws, this line is not reached and the change is not committed.
    work.commit();
    return DropResult::Added;
}

}  // namespace qem::till::core::autosale
