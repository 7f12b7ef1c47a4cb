#pragma once
// TempData `Login`: one row per cashier log-in of the open shift.

#include "platform/clock/clock.h"
#include "till/core/settings/tillsettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::till::accounts {

class LoginTable {
public:
    // Both must outlive this object.
    LoginTable(const clock::Clock& clock, const core::settings::TillSettings& settings);

    // Appends the log-in of `userName`: InDate and InTime now, LoggedIn true. Throws the
    // engine's errors.
    void appendLogin(std::string_view userName) const;

    // The `Username` of the first row marked logged in on the `LoggedIn` index. Throws the
    // engine's errors.
    std::optional<std::string> loggedInCashier() const;

    // Closes the open row of `userName` (OutDate, OutTime now, LoggedIn false); another
    // cashier's open row stays open. False when that cashier has no open row. Throws the
    // engine's errors.
    bool LogOutCashier(std::string_view userName) const;

    // TMainScreen.ClearLoginTable: deletes every row; a failure is ignored.
    void ClearLoginTable() const noexcept;

private:
    const clock::Clock* clock_;
    const core::settings::TillSettings* settings_;
};

}  // namespace qem::till::accounts
