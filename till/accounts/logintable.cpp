#include "till/accounts/logintable.h"

#include "platform/db/database.h"
#include "platform/text/dateformat.h"
#include "till/accounts/openedtable.h"
#include "till/core/settings/lockcleanup.h"

#include <exception>

namespace qem::accounts {
namespace {

constexpr std::string_view kTempData = "TempData";
constexpr std::string_view kLogin = "Login";
constexpr std::string_view kLoggedInIndex = "LoggedIn";

}  // namespace

LoginTable::LoginTable(const Clock& clock, const TillSettings& settings) : clock_(&clock), settings_(&settings) {}

void LoginTable::appendLogin(std::string_view userName) const
{
    OpenedTable login(kTempData, kLogin, "", [this] { DeleteTempDataLocks(*settings_); });
    const LocalDateTime now = clock_->now();
    login->append();
    login->fieldByName("Username").setAsString(userName);
    login->fieldByName("InDate").setAsString(dateToStr(now));
    login->fieldByName("InTime").setAsString(timeToStr(now));
    login->fieldByName("LoggedIn").setAsBoolean(true);
    login->post();
}

std::optional<std::string> LoginTable::loggedInCashier() const
{
    OpenedTable login(kTempData, kLogin, kLoggedInIndex, [this] { DeleteTempDataLocks(*settings_); });
    if (!login->findKey({true}))
        return std::nullopt;
    return login->fieldByName("Username").asString();
}

bool LoginTable::LogOutCashier(std::string_view userName) const
{
    OpenedTable login(kTempData, kLogin, kLoggedInIndex, [this] { DeleteTempDataLocks(*settings_); });
    if (!login->locate("LoggedIn;Username", {true, std::string(userName)}))
        return false;
    const LocalDateTime now = clock_->now();
    login->edit();
    login->fieldByName("OutDate").setAsString(dateToStr(now));
    login->fieldByName("OutTime").setAsString(timeToStr(now));
    login->fieldByName("LoggedIn").setAsBoolean(false);
    login->post();
    return true;
}

void LoginTable::ClearLoginTable() const noexcept
{
    try {
        db::Database::fromAlias(kTempData).emptyTable(kLogin);
    } catch (const std::exception&) {
        // The next log-in appends to whatever is left.
    }
}

}  // namespace qem::accounts
