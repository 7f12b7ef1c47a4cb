#include "till/accounts/tests/loginstation.h"

#include "platform/db/table.h"
#include "tables/attendrights.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "tables/password/passwordhash.h"


namespace qem::accounts::testing {

LoginStation::LoginStation()
{
    tables::CreatePermData();
    tables::CreateTempData();
    tables::CreateAttendant();
    tables::CreateLogin();
}

void LoginStation::addPerson(const std::string& name, const std::string& password, bool status,
                             std::initializer_list<Right> rights)
{
    db::Table attend("PermData", "Attend");
    attend.open();
    attend.last();
    const auto number = attend.isEmpty() ? 1 : attend.fieldByName("AttendantNo").asInteger() + 1;
    attend.append();
    attend.fieldByName("AttendantNo").setAsInteger(number);
    attend.fieldByName("AttendantName").setAsString(name);
    attend.fieldByName("Password").setAsString(password::hashPassword(password, password::HashCost::testingOnly()));
    attend.fieldByName("Status").setAsBoolean(status);
    for (int n = 1; n <= kRightCount; ++n)
        attend.fieldByName(tables::kAttendRights[n - 1]).setAsBoolean(false);
    for (const Right right : rights)
        attend.fieldByName(tables::kAttendRights[static_cast<int>(right) - 1]).setAsBoolean(true);
    attend.post();
    attend.close();
}

void LoginStation::addAccountTag(const char* tag)
{
    db::Table rows("PermData", "DebtMast");
    rows.open();
    rows.append();
    rows.fieldByName(field::DebtMast::AccNum).setAsInteger(500);
    rows.fieldByName(field::DebtMast::TagNumber).setAsString(tag);
    rows.post();
}

void LoginStation::addVehicleTag(const char* tag)
{
    db::Table rows("PermData", "DebtVech");
    rows.open();
    rows.append();
    rows.fieldByName(field::DebtVech::AccNum).setAsInteger(500);
    rows.fieldByName(field::DebtVech::TagNumber).setAsString(tag);
    rows.fieldByName(field::DebtVech::VechReg).setAsString("CA 123");
    rows.post();
}

void LoginStation::addLoginRow(const LoginRow& row)
{
    db::Table login("TempData", "Login");
    login.open();
    login.append();
    login.fieldByName("Username").setAsString(row.Username);
    login.fieldByName("InDate").setAsString(row.InDate);
    login.fieldByName("InTime").setAsString(row.InTime);
    login.fieldByName("OutDate").setAsString(row.OutDate);
    login.fieldByName("OutTime").setAsString(row.OutTime);
    login.fieldByName("LoggedIn").setAsBoolean(row.LoggedIn);
    login.post();
    login.close();
}

std::vector<LoginRow> LoginStation::loginRows() const
{
    db::Table login("TempData", "Login");
    login.open();
    std::vector<LoginRow> rows;
    for (; !login.eof(); login.next())
        rows.push_back({login.fieldByName("Username").asString(), login.fieldByName("InDate").asString(),
                        login.fieldByName("InTime").asString(), login.fieldByName("OutDate").asString(),
                        login.fieldByName("OutTime").asString(), login.fieldByName("LoggedIn").asBoolean()});
    login.close();
    return rows;
}

std::vector<std::string> LoginStation::errorLogLines() const
{
    return station.logMessages(ErrorLog::TillPath);
}

}  // namespace qem::accounts::testing
