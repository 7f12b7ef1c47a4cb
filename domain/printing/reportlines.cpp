/*
 * Walks a table for the reports and puts together parts of their lines.
 */
#include "domain/printing/reportlines.h"

#include "platform/text/dateformat.h"

namespace qem::domain::printing {

void forEachRow(db::Table& table, const std::function<void(db::Table&)>& visit)
{
    table.open();
    // The visitor gets the table itself, so moving its position there changes which rows follow.
    for (table.first(); !table.eof(); table.next())
        visit(table);
    table.close();
}

void append(ReportLines& lines, const ReportLines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

std::string printedAtLine(clock::LocalDateTime now)
{
    return text::dateToStr(now) + "  " + text::timeToStr(now);
}

}  // namespace qem::domain::printing
