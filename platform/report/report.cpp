/*
 * Lists a report's bands depth-first and searches that list for items by name. The list holds
 * pointers into the report itself, so changes made through them reach the report, and they stay
 * good only while the vectors holding the bands are not resized.
 */
#include "platform/report/report.h"

#include "platform/report/errors.h"

namespace qem::report {

namespace {

void collect(Band& band, std::vector<Band*>& out)
{
    out.push_back(&band);
    for (Band& child : band.children)
        collect(child, out);
}

}  // namespace

std::vector<Band*> Report::bands()
{
    std::vector<Band*> out;
    for (Band* band : {&pageHeader, &titleBand, &columnHeader})
        collect(*band, out);
    for (Group& group : groups) {
        for (Band& header : group.headers)
            collect(header, out);
        collect(group.footer, out);
    }
    collect(detail, out);
    if (linked) {
        collect(linked->header, out);
        collect(linked->detail, out);
        collect(linked->footer, out);
    }
    for (Band* band : {&summary, &pageFooter})
        collect(*band, out);
    return out;
}

// Builds the band list anew on each call and returns the first match, so of two items with the
// same name the one in the earlier band wins.
ReportItem& Report::item(std::string_view name)
{
    for (Band* band : bands())
        for (ReportItem& item : band->items)
            if (item.name == name)
                return item;
    throw ReportError("The report has no item " + std::string(name));
}

}  // namespace qem::report
