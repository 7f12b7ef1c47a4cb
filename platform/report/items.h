#pragma once
// Short ways to make the items of a band, and columns whose headings sit over their fields.

#include "platform/report/report.h"

#include <string>
#include <vector>

namespace qem::report {

ReportItem labelItem(Rect rect, std::string text, Align align = Align::Left);
ReportItem fieldItem(Rect rect, std::string field, std::string mask = {}, Align align = Align::Left);
ReportItem expressionItem(Rect rect, Expression expression, std::string mask = {}, Align align = Align::Left);
// SUM(field) over the band's scope: a group, a linked detail's rows, the report.
ReportItem sumItem(Rect rect, std::string field, std::string mask = {}, Align align = Align::Right);
// COUNT of the rows of the band's scope.
ReportItem countItem(Rect rect, Align align = Align::Right);
// ItemKind::Date, Time or PageNumber.
ReportItem systemItem(ItemKind kind, Rect rect, Align align = Align::Left);
ReportItem lineItem(Rect rect);
ReportItem frameItem(Rect rect);

ReportItem bold(ReportItem item);
ReportItem sized(ReportItem item, double points);

// A column: its heading and its field, at one left edge and width.
struct Column {
    Column(std::string heading, std::string field, int width, std::string mask = {}, Align align = Align::Left)
        : heading(std::move(heading)), field(std::move(field)), width(width), mask(std::move(mask)), align(align)
    {
    }

    std::string heading;
    std::string field;
    int width;
    std::string mask;
    Align align;
};

// Puts the columns side by side from `left`, `gap` apart: headings on `headings` at `headingTop`,
// fields on `detail` at `detailTop`, each `lineHeight` high.
void placeColumns(const std::vector<Column>& columns, Band& headings, int headingTop, Band& detail, int detailTop,
                  int left = 0, int gap = 20, int lineHeight = 40);

}  // namespace qem::report
