/*
 * Writes the opening block of the shift report: fixed lines from the settings first, then the
 * log-ins read from the shift's table. The log-ins are read into memory in one go, because the
 * start and stop lines need the first and last row before the list itself is printed.
 */
#include "till/shift/close/reportheader.h"

#include "platform/db/table.h"
#include "till/shift/close/shiftfields.h"

#include <exception>
#include <string>
#include <vector>

namespace qem::till::shift::close {
namespace {

struct LoginRow {
    std::string user;
    std::string inDate;
    std::string inTime;
    std::string outDate;
    std::string outTime;
};

// Rows keep the order in which the table gives them; nothing is sorted by time.
std::vector<LoginRow> readLogins()
{
    namespace f = field::Login;
    std::vector<LoginRow> rows;
    db::Table logins(names::TempData, names::LoginTable);
    logins.open();
    for (logins.first(); !logins.eof(); logins.next())
        rows.push_back({logins.fieldByName(f::Username).asString(), logins.fieldByName(f::InDate).asString(),
                        logins.fieldByName(f::InTime).asString(), logins.fieldByName(f::OutDate).asString(),
                        logins.fieldByName(f::OutTime).asString()});
    logins.close();
    return rows;
}

}  // namespace

void WriteShiftHeader(ShiftCloseRun& run)
{
    constexpr std::string_view Spacer = "  ";
    auto& report = run.report;
    try {
        report.line(std::string(Spacer));
        report.line("Unit Name  : " + run.settings.TillNumber);
        report.line(std::string(Spacer));
        report.line("SHIFT NUMBER # " + run.shiftText());
        report.line(std::string(Spacer));
        report.line("Cleared Shift Totals  ");
        report.line(std::string(Spacer));
        report.line(run.settings.CompanyName);
        report.line(std::string(Spacer));
        // Read only after the lines above are in the report, so a failing read still leaves those
        // standing.
        const auto logins = readLogins();
        // Stands in for both ends when there are no log-ins, so the start and stop lines print
        // with blank times. It must outlive the two references below.
        const LoginRow none;
        const LoginRow& first = logins.empty() ? none : logins.front();
        // With one log-in, first and last are the same row.
        const LoginRow& last = logins.empty() ? none : logins.back();
        report.line("Start : " + first.inDate + "   " + first.inTime);
        report.line("Stop  : " + last.outDate + "   " + last.outTime);
        report.dashes();
        for (const auto& login : logins) {
            report.line("In  - " + login.user + "  " + login.inDate + "  " + login.inTime);
            report.line("Out - " + login.user + "  " + login.outDate + "  " + login.outTime);
            report.dashes();
        }
    } catch (const std::exception&) {
        // The header ends where it failed.
    }
}

}  // namespace qem::till::shift::close
