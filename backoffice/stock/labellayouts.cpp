#include "backoffice/stock/labellayouts.h"

#include "platform/report/style.h"
#include "platform/text/characters.h"
#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"

#include <algorithm>
#include <cmath>

namespace qem::backoffice::stock {

namespace {

// Device units start at the printable area's corner, taken 1/6 inch (4.2 mm) in from the paper's left
// and top edges, the unprintable border of the printers the layouts were drawn on.
constexpr int kPrintableBorder = 42;
// A line of text takes 1.2 times its font size.
constexpr double kLineHeightEm = 1.2;

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

int tenthsOf(int units, int unitsPerInch)
{
    return rounded(units * report::kTenthsPerInch / unitsPerInch);
}

// What every layout shares: its name, resolution and fonts, and the printable corner.
LabelLayout layoutOn(std::string_view name, Resolution resolution, std::array<double, kLabelLines> linePoints)
{
    LabelLayout layout;
    layout.name = name;
    layout.drawnAt = resolution;
    layout.originLeft = kPrintableBorder;
    layout.originTop = kPrintableBorder;
    layout.linePoints = linePoints;
    return layout;
}

// Three labels across the sheet, their descriptions cut to 20 characters.
LabelLayout threeAcross(std::string_view name, Resolution resolution, double points)
{
    LabelLayout layout = layoutOn(name, resolution, {points, points, points});
    layout.columns = 3;
    layout.descriptionCharacters = 20;
    return layout;
}

// Text lines written one under the other, one job a label; the units are points, each line as
// high as its font (14 points for the 12-point number, 18 for the 15-point lines).
LabelLayout single()
{
    LabelLayout layout = layoutOn(kSingle, {72, 72}, {12, 15, 15});
    layout.columns = 1;
    layout.lineTops = {0, 14, 32};
    layout.rowsPerPage = 1;
    layout.jobPerLabel = true;
    layout.descriptionCharacters = 17;
    layout.pricePrefix = "Price R :   ";
    return layout;
}

// A page printer's sheet at `dpi`: 14-point lines `lineGap` apart, the first row 230 units down on
// every page.
LabelLayout pageSheet(std::string_view name, int dpi, std::array<int, kMaxLabelColumns> numberX,
                      std::array<int, kMaxLabelColumns> textX, int lineGap, int rowPitch, int rowsPerPage)
{
    LabelLayout layout = threeAcross(name, {dpi, dpi}, 14);
    layout.numberX = numberX;
    layout.textX = textX;
    layout.lineTops = {0, lineGap, 2 * lineGap};
    layout.rowPitch = rowPitch;
    layout.firstRowTop = layout.laterFirstRowTop = 230;
    layout.rowsPerPage = rowsPerPage;
    return layout;
}

// A laser printer at 600 dpi: rows of 800 (33.86 mm), columns 1600 apart; eight rows fit above
// the 6000 units where a page ends.
LabelLayout avery()
{
    return pageSheet(kAvery, 600, {55, 1655, 3255}, {50, 1650, 3250}, 200, 800, 8);
}

// An ink-jet printer at 360 dpi: rows of 400 (28.2 mm), columns 1000 (70.6 mm, a third of A4)
// apart; nine rows fit above the 3800 units where a page ends.
LabelLayout inkJet()
{
    return pageSheet(kInkJet, 360, {55, 1055, 2055}, {50, 1050, 2050}, 100, 400, 9);
}

// A 9-pin dot-matrix printer at 120 x 72 dpi, counted in lines: a line is the 12-point font's
// height in pixels plus four tenths of it; a row is four lines, the first page starts at line 3
// and later ones at line 0.
LabelLayout epson()
{
    constexpr Resolution resolution{120, 72};
    constexpr double points = 12;
    const int fontHeight = std::abs(rounded(points * resolution.down / 72.0));
    const int line = fontHeight + rounded(fontHeight * 0.4);
    LabelLayout layout = threeAcross(kEpson, resolution, points);
    layout.numberX = layout.textX = {30, 340, 650};
    layout.lineTops = {0, line, 2 * line};
    layout.rowPitch = 4 * line;
    layout.firstRowTop = 3 * line;
    layout.laterFirstRowTop = 0;
    layout.rowsPerPage = 9;
    return layout;
}

report::PageSetup labelSheet()
{
    return report::PageSetup{};
}

// The box of one line: from its left edge to the next column's, as high as its font's line.
report::Rect lineBox(const LabelLayout& layout, std::size_t column, int left, int top, double points)
{
    const int x = layout.originLeft + tenthsOf(left, layout.drawnAt.across);
    const int right = column + 1 < layout.columns
                          ? layout.originLeft + tenthsOf(layout.textX[column + 1], layout.drawnAt.across)
                          : labelSheet().pageWidth();
    return {x, layout.originTop + tenthsOf(top, layout.drawnAt.down), right - x,
            rounded(points * report::kTenthsPerPoint * kLineHeightEm)};
}

}  // namespace

const std::vector<LabelLayout>& labelLayouts()
{
    static const std::vector<LabelLayout> layouts{single(), avery(), epson(), inkJet()};
    return layouts;
}

const LabelLayout* findLabelLayout(std::string_view labelType)
{
    for (const LabelLayout& layout : labelLayouts())
        if (layout.name == labelType)
            return &layout;
    return nullptr;
}

std::vector<LabelPlace> placeLabels(const LabelLayout& layout, std::size_t count)
{
    std::vector<LabelPlace> places;
    places.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t column = index % layout.columns;
        const int row = static_cast<int>(index / layout.columns);
        LabelPlace place;
        place.page = row / layout.rowsPerPage;
        const int rowTop =
            (place.page == 0 ? layout.firstRowTop : layout.laterFirstRowTop) + row % layout.rowsPerPage * layout.rowPitch;
        for (std::size_t line = 0; line < kLabelLines; ++line) {
            const int left = line == 0 ? layout.numberX[column] : layout.textX[column];
            place.lines[line] = lineBox(layout, column, left, rowTop + layout.lineTops[line], layout.linePoints[line]);
        }
        places.push_back(place);
    }
    return places;
}

std::array<std::string, kLabelLines> labelTexts(const LabelLayout& layout, const LabelContent& label)
{
    return {text::floatToStr(label.plunumber),
            std::string(text::leadingCharacters(label.description, layout.descriptionCharacters)),
            std::string(layout.pricePrefix) + text::moneyText(label.sellingPrice)};
}

std::vector<LabelJob> labelJobs(const LabelLayout& layout, const std::vector<LabelContent>& labels)
{
    const std::size_t labelsPerJob = layout.jobPerLabel ? 1 : labels.size();
    std::vector<LabelJob> jobs;
    for (std::size_t first = 0; first < labels.size(); first += labelsPerJob) {
        const std::size_t count = std::min(labelsPerJob, labels.size() - first);
        const std::vector<LabelPlace> places = placeLabels(layout, count);
        LabelJob job;
        for (std::size_t index = 0; index < count; ++index) {
            const LabelPlace& place = places[index];
            if (static_cast<std::size_t>(place.page) == job.pages.size())
                job.pages.push_back(report::Page{labelSheet(), {}});
            const auto texts = labelTexts(layout, labels[first + index]);
            for (std::size_t line = 0; line < kLabelLines; ++line)
                job.pages.back().items.push_back(report::DrawnItem{.kind = report::DrawnKind::Text,
                                                                   .rect = place.lines[line],
                                                                   .text = texts[line],
                                                                   .font = report::Font{.points = layout.linePoints[line]}});
            job.labels.push_back(first + index);
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace qem::backoffice::stock
