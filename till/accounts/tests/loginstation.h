#pragma once
// A station with the tables the log-in reads and writes, a few people in `Attend`, and the
// services the log-in takes, answered by a scripted prompter and a clock standing still.

#include "domain/staff/rights.h"
#include "platform/clock/manualclock.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/accounts/cashierlogin.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qem::till::accounts::testing {

struct LoginRow {
    std::string Username, InDate, InTime, OutDate, OutTime;
    bool LoggedIn = false;
    friend bool operator==(const LoginRow&, const LoginRow&) = default;
};

class LoginStation : public qem::testing::station::StationTest {
protected:
    LoginStation();

    // A row of `Attend`; the password is stored as its hash.
    void addPerson(const std::string& name, const std::string& password, bool status,
                   std::initializer_list<domain::staff::Right> rights);
    void addLoginRow(const LoginRow& row);
    // An account 500 in `DebtMast`, and a vehicle of it in `DebtVech`, carrying the tag (both
    // tables must have been created).
    static void addAccountTag(const char* tag);
    static void addVehicleTag(const char* tag);
    std::vector<LoginRow> loginRows() const;
    std::vector<std::string> errorLogLines() const;  // the messages, without date and time

    clock::ManualClock clock{clock::makeLocalDateTime({2024, 3, 5, 14, 5, 9, 0})};
    qem::testing::prompts::ScriptedPrompter prompter;
    log::ErrorLog errorLog{clock};
    log::AppErrorLog appErrorLog{clock};
    core::settings::TillSettings settings;
    core::settings::AttendantFile attendantFile{settings, errorLog};
    LoginServices services{clock, prompter, errorLog, appErrorLog, attendantFile, settings};
};

// The log-in date and time texts of the fixture's clock.
inline constexpr const char* kToday = "2024/03/05";
inline constexpr const char* kNow = "02:05:09 PM";

}  // namespace qem::till::accounts::testing
