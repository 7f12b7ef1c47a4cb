/*
 * Records cashier log-ins and log-outs as rows of the TempData Login table. appendLogin leaves a
 * row with LoggedIn true, loggedInCashier finds such a row through the index, and LogOutCashier
 * turns the flag off, which takes the row out of both look-ups. These three open the table anew,
 * so no row position is kept between calls.
 */
#include "till/accounts/logintable.h"

#include "domain/staff/openedtable.h"
#include "platform/db/database.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"
#include "till/core/settings/lockcleanup.h"

#include <exception>

namespace qem::till::accounts {
namespace {

namespace f = field::Login;
using domain::staff::OpenedTable;

constexpr std::string_view kTempData = "TempData";
constexpr std::string_view kLogin = "Login";
constexpr std::string_view kLoggedInIndex = "LoggedIn";

}  // namespace

LoginTable::LoginTable(const clock::Clock& clock, const core::settings::TillSettings& settings)
    : clock_(&clock), settings_(&settings)
{
}

void LoginTable::appendLogin(std::string_view userName) const
{
    OpenedTable login(kTempData, kLogin, "", [this] { DeleteTempDataLocks(*settings_); });
    // One reading of the clock serves both fields, so a log-in at midnight cannot pair the old
    // date with the new time.
    const clock::LocalDateTime now = clock_->now();
    login->append();
    login->fieldByName(f::Username).setAsString(userName);
    login->fieldByName(f::InDate).setAsString(text::dateToStr(now));
    login->fieldByName(f::InTime).setAsString(text::timeToStr(now));
    login->fieldByName(f::LoggedIn).setAsBoolean(true);
    login->post();
}

std::optional<std::string> LoginTable::loggedInCashier() const
{
    OpenedTable login(kTempData, kLogin, kLoggedInIndex, [this] { DeleteTempDataLocks(*settings_); });
    // The key is the flag alone: with several open rows the index order decides whose name comes
    // back.
    if (!login->findKey({true}))
        return std::nullopt;
    return login->fieldByName(f::Username).asString();
}

bool LoginTable::LogOutCashier(std::string_view userName) const
{
    OpenedTable login(kTempData, kLogin, kLoggedInIndex, [this] { DeleteTempDataLocks(*settings_); });
    // Both fields must match: with A and B logged in, logging out B leaves A's row. Without a
    // match nothing is edited.
    if (!login->locate(db::fieldList({f::LoggedIn, f::Username}), {true, std::string(userName)}))
        return false;
    const clock::LocalDateTime now = clock_->now();
    login->edit();
    login->fieldByName(f::OutDate).setAsString(text::dateToStr(now));
    login->fieldByName(f::OutTime).setAsString(text::timeToStr(now));
    login->fieldByName(f::LoggedIn).setAsBoolean(false);
    login->post();
    return true;
}

void LoginTable::ClearLoginTable() const noexcept
{
    // The method is noexcept, so an exception leaving it would end the program.
    try {
        db::Database::fromAlias(kTempData).emptyTable(kLogin);
    } catch (const std::exception&) {
        // The next log-in appends to whatever is left.
    }
}

}  // namespace qem::till::accounts
