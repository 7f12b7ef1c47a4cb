/*
 * Builds the band that heads a report and opens the row source its fields read. The band is
 * stacked from top to bottom: a running y moves down by the height of what was just placed, so the
 * order of the statements is the order on the page. A field holds just a pointer to the company
 * rows, and its text is read when the report is laid out.
 */
#include "backoffice/reports/companyheader.h"

#include "platform/db/database.h"
#include "platform/report/items.h"
#include "tables/fieldnames.h"

namespace qem::backoffice::reports {

namespace {

namespace co = field::Company;
using report::Align;
using report::ItemKind;

constexpr int kLine = 40;
constexpr int kAddressWidth = 800;
constexpr int kCaptionWidth = 200;
constexpr int kStampWidth = 400;

report::ReportItem companyField(report::RowSource& company, report::Rect rect, std::string_view name,
                                Align align = Align::Left)
{
    report::ReportItem item = report::fieldItem(rect, std::string(name), {}, align);
    item.data = &company;
    return item;
}

}  // namespace

report::Band companyHeaderBand(report::RowSource& company, std::string title, int width)
{
    report::Band band;
    // The rows take 11 lines: 2 for the name, 4 for the address, 1 each for telephone and VAT, 2
    // for the title and 1 for the date and time. 12 * 40 = 480 leaves one line free, and a row
    // added below needs this raised.
    band.height = 12 * kLine;
    band.items.push_back(report::bold(report::sized(companyField(company, {0, 0, width, 2 * kLine}, co::Name, Align::Centre), 16)));
    int y = 2 * kLine;
    for (const std::string_view line : {co::BAdress1.name, co::BAdress2.name, co::BAdress3.name, co::BCode.name}) {
        band.items.push_back(companyField(company, {0, y, kAddressWidth, kLine}, line));
        y += kLine;
    }
    band.items.push_back(report::labelItem({0, y, kCaptionWidth, kLine}, "Tel Nu."));
    band.items.push_back(companyField(company, {kCaptionWidth, y, kAddressWidth, kLine}, co::TelNumber));
    y += kLine;
    band.items.push_back(report::labelItem({0, y, kCaptionWidth, kLine}, "Vat Reg Nu :"));
    band.items.push_back(companyField(company, {kCaptionWidth, y, kAddressWidth, kLine}, co::VatNo));
    y += kLine;
    report::ReportItem titleLabel = report::bold(report::sized(report::labelItem({0, y, width, 2 * kLine}, std::move(title), Align::Centre), 12));
    titleLabel.name = kTitleItem;
    band.items.push_back(std::move(titleLabel));
    y += 2 * kLine;
    band.items.push_back(report::systemItem(ItemKind::Date, {0, y, kStampWidth, kLine}));
    // The time ends at the band's right edge: for a width of 1000 it starts at 600 and is 400
    // wide.
    band.items.push_back(report::systemItem(ItemKind::Time, {width - kStampWidth, y, kStampWidth, kLine}, Align::Right));
    return band;
}

std::unique_ptr<report::RowSource> companyRows()
{
    return std::make_unique<report::TableRows>(db::Database::fromAlias("PermData"), "Company");
}

}  // namespace qem::backoffice::reports
