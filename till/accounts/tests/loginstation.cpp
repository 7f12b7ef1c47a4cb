#include "till/accounts/tests/loginstation.h"

#include "platform/db/table.h"
#include "tables/attendrights.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "tables/password/passwordhash.h"


namespace qem::till::accounts::testing {

using domain::staff::Right;
using domain::staff::kRightCount;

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
    namespace f = field::Attend;
    db::Table attend("PermData", "Attend");
    attend.open();
    attend.last();
    const auto number = attend.isEmpty() ? 1 : attend.fieldByName(f::AttendantNo).asInteger() + 1;
    attend.append();
    attend.fieldByName(f::AttendantNo).setAsInteger(number);
    attend.fieldByName(f::AttendantName).setAsString(name);
    attend.fieldByName(f::Password)
        .setAsString(tables::password::hashPassword(password, tables::password::HashCost::testingOnly()));
    attend.fieldByName(f::Status).setAsBoolean(status);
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
    namespace f = field::DebtVech;
    db::Table rows("PermData", "DebtVech");
    rows.open();
    rows.append();
    rows.fieldByName(f::AccNum).setAsInteger(500);
    rows.fieldByName(f::TagNumber).setAsString(tag);
    rows.fieldByName(f::VechReg).setAsString("CA 123");
    rows.post();
}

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
