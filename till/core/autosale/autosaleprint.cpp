/*
 * Builds the text of the three auto-sale records and, separately, the print jobs that carry them.
 * A caller pairs a job with its lines and hands both to the print frame. The sheet and the slip
 * read their rows from TempData at the moment of the call, and the jobs read the printer settings
 * then too, so neither should be kept for later use.
 */
#include "till/core/autosale/autosaleprint.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "platform/text/padding.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::core::autosale {

namespace {

const std::string Rule(40, '-');
const std::string Blank = "  ";
constexpr std::size_t SheetNameLength = 20;

domain::printing::PrintJob receiptJob(std::string title, domain::printing::JobEnd end)
{
    domain::printing::PrintJob job = printJobFor(domain::printing::ReceiptPrinterSlot, std::move(title));
    job.end = end;
    return job;
}

}  // namespace

// The pads don't cut a text that is too long, and the tests' expected lines show one space more
// than each width. "8:00:00 AM" is 10 characters in a column of 9 and still gets a space after it,
// which moves the later columns to the right.
std::string autoSaleLine(const std::string& time, const std::string& pump, const std::string& attendant,
                         const std::string& money)
{
    return text::PadRight(time, 9) + text::PadRight(pump, 2) + text::PadRight(attendant, 12) + text::PadLeft(money, 9);
}

std::vector<std::string> dropSheetLines(const DropSheetHead& head)
{
    namespace f = field::AutoAtt;
    std::vector<std::string> lines{
        "              DROP Sheet ",
        Rule,
        Blank,
        "Till Number: " + head.tillNumber,
        "Shift Number : " + head.shiftNumber,
        "Cashier Name : " + head.cashierName,
        "Date : " + head.date + "   " + "Time :" + head.time,
        Rule,
        "Name                    Sales     Drops  ",
        Rule,
    };
    db::Table attendants("TempData", "AutoAtt");
    attendants.open();
    attendants.first();
    // The end is tested after each line, so an empty table still gives a line of blanks.
    do {
        // In an empty table this is false, so no field is read and the cursor isn't moved; the
        // loop then ends after its one line.
        const bool row = !attendants.eof();
        const std::string name = row ? attendants.fieldByName(f::name).asString() : std::string();
        const std::string sales = row ? text::currToStr(db::moneyOf(attendants.fieldByName(f::Sale))) : std::string();
        const std::string drops = row ? text::currToStr(db::moneyOf(attendants.fieldByName(f::Drop))) : std::string();
        // The name is cut first because padding alone would let a long one push the amounts out of
        // their columns. The amounts are not cut.
        lines.push_back(text::PadRight(name.substr(0, SheetNameLength), SheetNameLength) + text::PadLeft(sales, 8) +
                        "    " + text::PadLeft(drops, 8));
        if (row)
            attendants.next();
    } while (!attendants.eof());
    attendants.close();
    lines.push_back(Rule);
    lines.insert(lines.end(), 4, Blank);
    lines.push_back("Attendant : ______________________________");
    lines.insert(lines.end(), 3, Blank);
    return lines;
}

std::vector<std::string> shiftSlipLines()
{
    namespace f = field::Login;
    const qem::settings::QemPosIniFile settings = tillSettingsFile();
    std::vector<std::string> lines{Blank,
                                   Blank,
                                   "SHIFT NUMBER # " + settings.text(qem::settings::qempos::Main::ShiftNumber),
                                   Blank,
                                   settings.read(qem::settings::qempos::Company::Company),
                                   Blank};
    // The visits are gathered before any is written, because the Stop line stands above them and
    // needs the last row's log-out.
    struct Visit {
        std::string user, inDate, inTime, outDate, outTime;
    };
    std::vector<Visit> visits;
    db::Table logins("TempData", "Login");
    logins.open();
    for (logins.first(); !logins.eof(); logins.next())
        visits.push_back({logins.fieldByName(f::Username).asString(), logins.fieldByName(f::InDate).asString(),
                          logins.fieldByName(f::InTime).asString(), logins.fieldByName(f::OutDate).asString(),
                          logins.fieldByName(f::OutTime).asString()});
    logins.close();
    // Stands in for both ends when Login has no rows, so the Start and Stop lines are still
    // written, with blanks for date and time. It must live as long as the two references below.
    const Visit none;
    const Visit& first = visits.empty() ? none : visits.front();
    // Last means last in table order. While that person is still logged in, his log-out fields are
    // empty and Stop stays blank.
    const Visit& last = visits.empty() ? none : visits.back();
    lines.push_back("Start : " + first.inDate + "   " + first.inTime);
    lines.push_back("Stop  : " + last.outDate + "   " + last.outTime);
    lines.push_back(Rule);
    for (const Visit& visit : visits) {
        lines.push_back("In  - " + visit.user + "  " + visit.inDate + "  " + visit.inTime);
        lines.push_back("Out - " + visit.user + "  " + visit.outDate + "  " + visit.outTime);
        // Each visit closes with its own rule, so the slip ends in a rule whether or not there
        // were visits.
        lines.push_back(Rule);
    }
    return lines;
}

domain::printing::PrintJob autoSaleLineJob() { return receiptJob("Auto Sale", domain::printing::JobEnd::Nothing); }

domain::printing::PrintJob dropSheetJob()
{
    domain::printing::PrintJob job = receiptJob("Cash Drop ", domain::printing::JobEnd::FeedOnly);
    // A receipt printer set as "X on LPT1" becomes "X" here; the other two jobs keep the full
    // name.
    job.printerName = domain::printing::printerBeforeOn(job.printerName);
    job.feeds = tillSettingsFile().read(qem::settings::qempos::Printers::Line4);
    return job;
}

domain::printing::PrintJob shiftSlipJob() { return receiptJob("Shift Slip", domain::printing::JobEnd::Nothing); }

}  // namespace qem::till::core::autosale
