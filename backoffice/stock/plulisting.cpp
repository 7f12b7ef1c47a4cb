/*
 * Builds the PLU listing in two stages. The click handler turns the group chooser's answer into a
 * request and hands the runner a job holding it; when the job is called with a layout context, it
 * opens the company rows and the stock table, sets order and filter, and lays the items out. The
 * report's design is made separately from the data, its columns naming the stock fields to show.
 */
#include "backoffice/stock/plulisting.h"

#include "backoffice/reports/companyheader.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/report/items.h"
#include "tables/fieldnames.h"
#include "tables/warehousetables.h"

namespace qem::backoffice::stock {

namespace {

namespace st = field::Stock;
using report::Align;

// The height of one text line, from which the header, detail and footer heights are derived.
constexpr int kLine = 40;
constexpr const char* kMoney = "0.00";

report::Report pluListing(report::RowSource& company, const PluListingRequest& request)
{
    report::Report listing;
    listing.title = "Plu Listing";
    const int width = listing.page.printableWidth();
    listing.pageHeader = reports::companyHeaderBand(company, "Plu Listing " + request.titleText, width);
    // Ten units taller than a line, which leaves room for the rule drawn at kLine + 5 under the
    // column titles.
    listing.columnHeader.height = kLine + 10;
    // The widths add up to 1720, the figure to hold against the page's printable width when a
    // column is changed.
    report::placeColumns({{"Plu Code", std::string(st::Plunumber), 220},
                          {"Description", std::string(st::Description), 500},
                          {"Cost", std::string(st::CostPrice), 160, kMoney, Align::Right},
                          {"Mark up", std::string(st::Markup), 160, kMoney, Align::Right},
                          {"Sel Excl", std::string(st::UnitPrice), 170, kMoney, Align::Right},
                          {"VAT", std::string(st::Vat), 150, kMoney, Align::Right},
                          {"Sel incl", std::string(st::SellingPrice), 170, kMoney, Align::Right},
                          {"On Hand QTY", std::string(st::Quantity), 190, {}, Align::Right}},
                         listing.columnHeader, 0, listing.detail, 0);
    listing.columnHeader.items.push_back(report::lineItem({0, kLine + 5, width, 0}));
    listing.detail.height = kLine;
    listing.pageFooter.height = 2 * kLine;
    // The label ends at width - 150 and the number starts at width - 140, a gap of 10; the
    // number's box ends at the right edge.
    listing.pageFooter.items = {report::labelItem({width - 400, kLine / 2, 250, kLine}, "Page : ", Align::Right),
                                report::systemItem(report::ItemKind::PageNumber, {width - 140, kLine / 2, 140, kLine})};
    return listing;
}

}  // namespace

reports::ReportJob pluListingJob(PluListingRequest request)
{
    // The request is moved into the closure, so the job does not depend on anything of the
    // caller's still existing when it is called.
    return {"Plu Listing", [request = std::move(request)](const report::LayoutContext& context) {
                const auto company = reports::companyRows();
                report::TableRows items(db::Database::fromAlias("PermData"), request.stockTable);
                if (request.alphabetical)
                    items.table().setIndexName("Desc");
                if (request.groupCode != kAllGroups) {
                    // The filter holds its own copy of the code and lists a row only when its
                    // group is exactly that text.
                    items.setFilter([code = request.groupCode](const report::Row& row) {
                        return row.text(st::Group) == code;
                    });
                    items.setFiltered(true);
                }
                // The header band is built on the company rows, which stay in scope until the
                // layout has returned.
                report::Report listing = pluListing(*company, request);
                return report::layoutReport(listing, items, context);
            }};
}

void PluListing1Click(const core::BackOfficeSession& session, const std::function<GroupChoice()>& chooseGroup,
                      reports::ReportRunner& runner)
{
    const GroupChoice choice = chooseGroup();
    if (!choice.confirmed || choice.groupText.empty())
        return;
    PluListingRequest request;
    // A number without a table gives an empty optional, and value_or then keeps the request's
    // default, Stock.
    request.stockTable = tables::stockTableOfWarehouse(choice.warehouseNumber).value_or(request.stockTable);
    request.groupCode = choice.groupCode;
    request.alphabetical = choice.order == StockOrder::Alphabetical;
    // With the group text Drinks and a warehouse named Main, the page header reads "Plu Listing
    // Drinks - Warehouse - Main".
    request.titleText = choice.groupText + " - Warehouse - " + choice.warehouseName;
    runner.run(pluListingJob(std::move(request)), reports::ReportOutput::Screen, session.PreviewPrinter);
}

}  // namespace qem::backoffice::stock
