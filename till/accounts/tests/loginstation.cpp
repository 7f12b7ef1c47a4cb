/*
 * Builds the tables and rows the account tests start from and reads back what the tested code
 * wrote. The constructor creates the tables first; the add helpers then append one row per call
 * through a table object of their own. The readers return `Login` rows and log messages as plain
 * values, so a test can compare a whole list at once.
 */
#include "till/accounts/tests/loginstation.h"

#include "domain/staff/attendanttable.h"
#include "domain/staff/tests/attendrows.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "tables/password/passwordhash.h"


namespace qem::till::accounts::testing {

using domain::staff::Right;

LoginStation::LoginStation()
{
    // The two databases come first, since `Attend` belongs to PermData and `Login` to TempData.
    tables::CreatePermData();
    tables::CreateTempData();
    tables::CreateAttendant();
    tables::CreateLogin();
}

void LoginStation::addPerson(const std::string& name, const std::string& password, bool status,
                             std::initializer_list<Right> rights)
{
    domain::staff::RightFlags held;
    for (const Right right : rights)
        held.set(right, true);
    // An empty table gives number 1; after people 1 to 3 the next is 4. This relies on all()
    // ending with the highest number.
    const auto people = domain::staff::AttendantTable({}).all();
    domain::staff::testing::appendAttendant({
        .number = people.empty() ? 1 : people.back().number + 1,
        .name = name,
        .password = tables::password::hashPassword(password, tables::password::HashCost::testingOnly()),
        .status = status,
        .rights = held,
    });
}

void LoginStation::addAccountTag(const char* tag)
{
    db::Table rows("PermData", "DebtMast");
    rows.open();
    rows.append();
    // The account number is fixed, so a second call in one test would try to add another account
    // 500.
    rows.fieldByName(field::DebtMast::AccNum).setAsInteger(500);
    rows.fieldByName(field::DebtMast::TagNumber).setAsString(tag);
    rows.post();
}

void LoginStation::addVehicleTag(const char* tag)
{
    namespace f = field::DebtVech;
    db::Table rows("PermData", "DebtVech");
    rows.open();
    rows.append();
    rows.fieldByName(f::AccNum).setAsInteger(500);
    rows.fieldByName(f::TagNumber).setAsString(tag);
    rows.fieldByName(f::VechReg).setAsString("CA 123");
    rows.post();
}

// Writes the six columns as given, with no log-in involved, so a test can start from a row left
// open by an earlier run or already closed.
void LoginStation::addLoginRow(const LoginRow& row)
{
    namespace f = field::Login;
    db::Table login("TempData", "Login");
    login.open();
    login.append();
    login.fieldByName(f::Username).setAsString(row.Username);
    login.fieldByName(f::InDate).setAsString(row.InDate);
    login.fieldByName(f::InTime).setAsString(row.InTime);
    login.fieldByName(f::OutDate).setAsString(row.OutDate);
    login.fieldByName(f::OutTime).setAsString(row.OutTime);
    login.fieldByName(f::LoggedIn).setAsBoolean(row.LoggedIn);
    login.post();
    login.close();
}

std::vector<LoginRow> LoginStation::loginRows() const
{
    namespace f = field::Login;
    db::Table login("TempData", "Login");
    login.open();
    std::vector<LoginRow> rows;
    // The end is tested before the first read, so an empty table gives an empty list. Rows keep
    // the table's order, which the tests with two rows compare.
    for (; !login.eof(); login.next())
        rows.push_back({login.fieldByName(f::Username).asString(), login.fieldByName(f::InDate).asString(),
                        login.fieldByName(f::InTime).asString(), login.fieldByName(f::OutDate).asString(),
                        login.fieldByName(f::OutTime).asString(), login.fieldByName(f::LoggedIn).asBoolean()});
    login.close();
    return rows;
}

std::vector<std::string> LoginStation::errorLogLines() const
{
    return station.logMessages(log::ErrorLog::TillPath);
}

}  // namespace qem::till::accounts::testing
