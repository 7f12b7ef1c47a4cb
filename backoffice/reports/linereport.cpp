/*
 * Makes the rule and the date stamp that line reports put among their lines.
 */
#include "backoffice/reports/linereport.h"

#include "platform/text/dateformat.h"

#include <algorithm>

namespace qem::backoffice::reports {

std::string ruleLine(int count)
{
    // A negative count gives an empty line; cast without the max it would ask for a huge string.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), '-');
}

std::string dateLine(clock::LocalDateTime now)
{
    return "Date : " + text::dateToStr(now) + "           Time : " + text::timeToStr(now);
}

}  // namespace qem::backoffice::reports
