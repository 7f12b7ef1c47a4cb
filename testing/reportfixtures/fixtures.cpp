/*
 * Builds sample reports over small made-up tables, for repeatable layout runs. A table function
 * makes the field layout and rows, the caller's RowsFrom turns them into a row source, and a
 * report function hands the source to FixtureReport, which owns it, then describes bands and
 * groups in terms of its fields. The source added first drives the detail rows, so the order of
 * the add calls matters; later ones feed the company header or the linked rows. layout() then runs
 * the engine with a fixed print time, and fixtures() lists the ready-made cases by name.
 */
#include "testing/reportfixtures/fixtures.h"

#include "backoffice/reports/companyheader.h"
#include "platform/clock/localdatetime.h"
#include "platform/report/items.h"

#include <array>

namespace qem::testing::reportfixtures {

namespace {

using db::FieldKind;
using report::Align;
using report::Band;
using report::ItemKind;
using report::Rect;

// The height of one text line, from which band heights and line offsets are worked out.
constexpr int kLine = 40;

// Turns cents into the database's money units at 100 units a cent: 12.50 is money(1250), which
// gives 125,000 units.
db::Value money(std::int64_t cents)
{
    return db::Value(db::MoneyUnits{cents * 100});
}

db::FieldDef alpha(std::string name, int size = 30)
{
    return {std::move(name), FieldKind::Alpha, size};
}

db::FieldDef number(std::string name)
{
    return {std::move(name), FieldKind::Number, 0};
}

db::FieldDef moneyField(std::string name)
{
    return {std::move(name), FieldKind::Money, 0};
}

FixtureTable companyTable()
{
    // Row values are matched to fields by position, so a new field needs its value at the same
    // place in the row.
    return {{"Company",
             1,
             {alpha("Name"), alpha("BAdress1"), alpha("BAdress2"), alpha("BAdress3"), alpha("BCode", 4),
              alpha("TelNumber", 12), alpha("VatNo", 20)},
             {},
             {}},
            {},
            {{"Demo Fuel Station", "12 Main Road", "Riverside", "Eastvale", "7441", "021 555 0101", "4123456789"}}};
}

Band pageFooter(std::string caption, int width)
{
    Band band;
    band.height = 2 * kLine;
    // Both items end near the right edge: with a width of 2000 the caption spans 1600 to 1850 and
    // the number 1860 to 2000, half a line down in a band two lines high.
    band.items.push_back(report::labelItem({width - 400, kLine / 2, 250, kLine}, std::move(caption), Align::Right));
    band.items.push_back(report::systemItem(ItemKind::PageNumber, {width - 140, kLine / 2, 140, kLine}));
    return band;
}

// A caption and a total beside it, at line `line` of a totals band.
void addTotal(Band& band, int line, int left, std::string caption, report::ReportItem total)
{
    band.items.push_back(report::labelItem({left, line * kLine, 500, kLine}, std::move(caption)));
    // Replaces any rectangle the item came with, which is why callers pass {} for it. With left at
    // 0 and line at 2 the caption covers 0 to 500 and the figure 520 to 820, both 80 down.
    total.rect = {left + 520, line * kLine, 300, kLine};
    band.items.push_back(std::move(total));
}

// --- Stock sales per group: Letter, groups reprinted over pages, sums per group and in all.

FixtureTable salesTable(int count)
{
    FixtureTable table{{"StTemp",
                        1,
                        {number("Plunumber"), alpha("Description"), alpha("Group", 10), number("Quantity"),
                         moneyField("Total")},
                        {"Plunumber"},
                        {}},
                       "Group",
                       {}};
    const std::array<const char*, 3> groups{"AAA_Fuel", "DRINKS", "SNACKS"};
    // Groups of 2/7, 3/7 and 2/7 of the rows.
    const std::array<int, 3> shares{2, 3, 2};
    int plu = 1000;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        // The middle group takes what rounding leaves over, so the rows add up to count: 105 gives
        // 30, 45 and 30, and 5000 gives 1428, 2144 and 1428.
        const int rows = group == 1 ? count - 2 * (count * shares[0] / 7) : count * shares[group] / 7;
        // plu runs on across the groups, so it stays unique. The remainders give scattered but
        // repeatable figures, quantities from 0 to 12.25 in quarters and totals from 1.00 to
        // 900.99: plu 1000 gets 0 and 671.00, plu 1001 gets 9.25 and 683.37.
        for (int row = 0; row < rows; ++row, ++plu)
            table.rows.push_back({plu, "Item " + std::to_string(plu), groups[group], ((plu * 37) % 50) / 4.0,
                                  money((plu * 1237) % 90000 + 100)});
    }
    return table;
}

std::unique_ptr<FixtureReport> salesPerGroup(const FixtureTable& rows, const RowsFrom& from)
{
    auto fixture = std::make_unique<FixtureReport>();
    // The local name hides the namespace except before ::, where C++ looks for namespaces and
    // types, so report::labelItem still works below.
    report::Report& report = fixture->report;
    report.title = "Stock Sales Per Group";
    report.page.paper = report::Paper::Letter;
    const int width = report.page.printableWidth();
    // Added first because layout() takes its detail rows from the first source; with the company
    // first, its single row would be laid out instead.
    fixture->add(from(rows));
    report::RowSource& company = fixture->add(from(companyTable()));

    report.pageHeader = backoffice::reports::companyHeaderBand(company, "Stock Sales Per Group", width);
    Band shifts;
    shifts.height = 2 * kLine;
    shifts.items = {report::labelItem({0, 0, 250, kLine}, "From Shift :"), report::labelItem({260, 0, 200, kLine}, "12"),
                    report::labelItem({600, 0, 250, kLine}, "To Shift :"), report::labelItem({860, 0, 200, kLine}, "14")};
    // Must follow the assignment of pageHeader above, which would replace the band and lose this
    // child.
    report.pageHeader.children.push_back(std::move(shifts));

    report::Group group;
    group.key = [](const report::Row& row) { return row.text("Group"); };
    group.reprintHeaders = true;
    Band title;
    title.height = 2 * kLine;
    title.items = {report::bold(report::labelItem({0, kLine / 2, 300, kLine}, "Group Name :")),
                   report::bold(report::fieldItem({320, kLine / 2, 400, kLine}, "Group"))};
    Band headings;
    headings.height = kLine + 10;
    // Fills two bands from one column list, captions into the headings and fields into the detail,
    // so that values stand under their captions.
    placeColumns({{"Plu Number", "Plunumber", 250},
                  {"Description", "Description", 700},
                  {"Quantity Sold", "Quantity", 300, "0.000", Align::Right},
                  {"Selling Price", "Total", 350, {}, Align::Right}},
                 headings, 0, report.detail, 0);
    // The rule lies at 45 in a band 50 high, just below the captions, which end at 40.
    headings.items.push_back(report::lineItem({0, kLine + 5, width, 0}));
    report.detail.height = kLine;
    group.headers = {std::move(title), std::move(headings)};
    group.footer.height = 3 * kLine;
    group.footer.items.push_back(report::bold(report::labelItem({0, 0, 400, kLine}, "Group Totals")));
    addTotal(group.footer, 1, 0, "Quantity :", report::sumItem({}, "Quantity", "0.00"));
    addTotal(group.footer, 2, 0, "Total Incl Sales :", report::sumItem({}, "Total", "##,###.00"));
    report.groups.push_back(std::move(group));

    report.summary.height = 4 * kLine;
    report.summary.items.push_back(report::bold(report::labelItem({0, 0, 400, kLine}, "Totals Sales")));
    addTotal(report.summary, 1, 0, "Quantity :", report::sumItem({}, "Quantity", "##,###.00"));
    // A caption without a figure of its own; the sum stands on the next line, beside "Total :".
    report.summary.items.push_back(report::labelItem({0, 2 * kLine, 500, kLine}, "Total Incl Sales :"));
    addTotal(report.summary, 3, 0, "Total :", report::sumItem({}, "Total", "##,###.00"));
    report.pageFooter = pageFooter("Page No :-", width);
    return fixture;
}

// --- Fuel sales: a column header over no rows, totals of zero.

std::unique_ptr<FixtureReport> fuelSalesWithoutRows(const RowsFrom& from)
{
    auto fixture = std::make_unique<FixtureReport>();
    report::Report& report = fixture->report;
    report.title = "Fuel Sales";
    const int width = report.page.printableWidth();
    // The row list is empty on purpose, but the field layout is still needed, since the columns
    // and sums below refer to its names.
    fixture->add(from({{"StTemp", 1, {number("Plunumber"), alpha("Description"), number("Liters"), moneyField("Total")},
                        {"Plunumber"}, {}},
                       "",
                       {}}));
    report::RowSource& company = fixture->add(from(companyTable()));
    report.titleBand = backoffice::reports::companyHeaderBand(company, "Fuel Sales", width);
    report.columnHeader.height = kLine + 10;
    placeColumns({{"Description", "Description", 700},
                  {"Litres", "Liters", 300, "0.00", Align::Right},
                  {"Total", "Total", 300, "0.00", Align::Right}},
                 report.columnHeader, 0, report.detail, 0);
    report.detail.height = kLine;
    report.summary.height = 3 * kLine;
    addTotal(report.summary, 1, 0, "Total", report::sumItem({}, "Total", "##,###.00"));
    addTotal(report.summary, 2, 0, "Total Liters", report::sumItem({}, "Liters", "##,###.00"));
    return fixture;
}

// --- Detail debtor transactions: accounts with their transactions, a page each.

FixtureTable debtorTable()
{
    // Account 1002 has a deposit of zero and no rows in the transaction table, which covers a
    // master without linked rows.
    return {{"DebtMast",
             1,
             {number("AccNum"), alpha("AccName"), alpha("Contact"), alpha("Tel", 12), moneyField("Deposit")},
             {"AccNum"},
             {}},
            "",
            {{1001, "Acme Transport", "J. Daniels", "021 555 0199", money(50000)},
             {1002, "Bester Farms", "P. Bester", "023 555 0110", money(0)},
             {1003, "Coastal Couriers", "M. Naidoo", "021 555 0142", money(25000)}}};
}

FixtureTable transactionTable()
{
    FixtureTable table{{"DebTrans",
                        1,
                        {number("Number"), number("AccNum"), alpha("Date", 12), alpha("OrderNum", 12),
                         alpha("Description"), moneyField("Receipt"), moneyField("Payment")},
                        {"Number"},
                        {}},
                       "",
                       {}};
    // Amounts are in cents. Each call below fills either receipt or payment and passes zero for
    // the other.
    const auto add = [&table](int number, int account, const char* date, const char* order, const char* what,
                              std::int64_t receipt, std::int64_t payment) {
        table.rows.push_back({number, account, date, order, what, money(receipt), money(payment)});
    };
    // The accounts are interleaved, so the linked filter really has to pick rows out: 1001 gets
    // four, with receipts of 3267.25 and payments of 1500.00, and 1003 gets three, whose payment
    // of 609.09 equals its receipts.
    add(501, 1001, "2026/12/01", "A-17", "Diesel 50", 104550, 0);
    add(502, 1003, "2026/12/02", "C-3", "Petrol 95", 38910, 0);
    add(503, 1001, "2026/12/03", "A-18", "Diesel 50", 98725, 0);
    add(504, 1001, "2026/12/05", "", "Payment", 0, 150000);
    add(505, 1003, "2026/12/09", "C-4", "Oil 5L", 21999, 0);
    add(506, 1001, "2026/12/11", "A-19", "Diesel 50", 123450, 0);
    add(507, 1003, "2026/12/12", "", "Payment", 0, 60909);
    return table;
}

std::unique_ptr<FixtureReport> debtorTransactions(const RowsFrom& from)
{
    auto fixture = std::make_unique<FixtureReport>();
    report::Report& report = fixture->report;
    report.title = "Detail Debtor Transactions";
    const int width = report.page.printableWidth();
    // The accounts must be the first source, as they drive the report; the transactions are
    // reached through the link below.
    fixture->add(from(debtorTable()));
    report::RowSource& company = fixture->add(from(companyTable()));
    report::RowSource& transactions = fixture->add(from(transactionTable()));

    report.titleBand = backoffice::reports::companyHeaderBand(company, "Detail Debtor Transactions", width);
    report::Group account;
    // Account numbers are unique in the table, so each account forms a group of its own and
    // newPage separates them.
    account.key = [](const report::Row& row) { return row.text("AccNum"); };
    account.newPage = true;
    report.groups.push_back(std::move(account));

    Band headings;
    headings.height = kLine;
    // The captions go into a temporary band at its top, the fields one line lower into the detail.
    placeColumns({{"AccNumber", "AccNum", 200},
                  {"Acc Name", "AccName", 500},
                  {"Contact", "Contact", 400},
                  {"Tel", "Tel", 300},
                  {"Deposit Paid", "Deposit", 350, "0.00", Align::Right}},
                 headings, 0, report.detail, kLine);
    report.detail.height = 3 * kLine;
    // Puts the captions in front of the fields within the detail band itself, so they are repeated
    // with each account instead of standing in a header band. Of the band's three lines the last
    // stays blank.
    report.detail.items.insert(report.detail.items.begin(), headings.items.begin(), headings.items.end());

    report::LinkedDetail linked;
    // Narrows the shared transaction source to the given account by replacing its filter. The
    // fixture owns the source, so the captured reference stays good after this function returns,
    // for as long as the fixture lives.
    linked.rows = [&transactions](const report::Row& master) -> report::RowSource& {
        const std::string accountNumber = master.text("AccNum");
        // The source keeps the filter after this call, so the filter holds its own copy of the
        // account number and no reference to the master row.
        transactions.setFilter([accountNumber](const report::Row& row) { return row.text("AccNum") == accountNumber; });
        transactions.setFiltered(true);
        return transactions;
    };
    linked.header.height = kLine + 10;
    placeColumns({{"Date", "Date", 250},
                  {" InvoiceNu", "Number", 200, {}, Align::Right},
                  {"Orderno", "OrderNum", 200},
                  {"Description", "Description", 500},
                  {" Invoice", "Receipt", 300, "0.00", Align::Right},
                  {"Payment", "Payment", 300, "0.00", Align::Right}},
                 linked.header, 0, linked.detail, 0);
    linked.header.items.push_back(report::lineItem({0, kLine + 5, width, 0}));
    linked.detail.height = kLine;
    linked.footer.height = 4 * kLine;
    linked.footer.items.push_back(report::lineItem({0, 10, width, 0}));
    addTotal(linked.footer, 1, 0, "Number Of Transactions:", report::countItem({}));
    addTotal(linked.footer, 2, 0, "Total Invoices", report::sumItem({}, "Receipt", "R##,###.00"));
    addTotal(linked.footer, 3, 0, "Total Payment", report::sumItem({}, "Payment", "R##,###.00"));
    report.linked = std::move(linked);
    report.pageFooter = pageFooter("Page", width);
    return fixture;
}

// --- Stock movement: landscape, closing figures red below zero, three styles.

const std::array<std::pair<const char*, const char*>, 10> kMovementPairs{{
    {"Opening", "Open"},
    {"Purchases", "Purchases"},
    {"Transferin", "TransferIn"},
    {"Adjust", "Adjust"},
    {"Journal", "Journal"},
    {"Lost", "Lost"},
    {"TransferOut", "TransferOut"},
    {"Sale", "Sales"},
    {"Closing", "Close"},
    {"ClosingAc", "Close Actual"},
}};

FixtureTable movementTable()
{
    FixtureTable table{{"StMove", 1, {number("Plunumber"), alpha("Description"), alpha("Group", 10)}, {"Plunumber"}, {}},
                       "Group",
                       {}};
    // Each stem gives two fields, as Opening gives OpeningQty and OpeningTotal, so a row has 3 +
    // 10 * 2 = 23 values. The order of the pairs also fixes the order of the quantities below.
    for (const auto& [field, heading] : kMovementPairs) {
        table.layout.fields.push_back(number(std::string(field) + "Qty"));
        table.layout.fields.push_back(moneyField(std::string(field) + "Total"));
    }
    const std::array<std::pair<int, const char*>, 12> items{{{2001, "DRINKS"}, {2002, "DRINKS"}, {2003, "DRINKS"},
                                                             {2004, "DRINKS"}, {3001, "OILS"},   {3002, "OILS"},
                                                             {3003, "OILS"},   {4001, "SNACKS"}, {4002, "SNACKS"},
                                                             {4003, "SNACKS"}, {4004, "SNACKS"}, {4005, "SNACKS"}}};
    for (const auto& [plu, group] : items) {
        std::vector<db::Value> row{plu, "Item " + std::to_string(plu), group};
        const int opening = plu % 13;
        // Sales exceed the opening stock by plu % 5, so the opening cancels out and closing is 2 -
        // plu % 2 - plu % 5: 2001 gives 0, 2003 gives -2 and 4005 gives 1.
        const int sold = plu % 5 + opening;
        // Closing below zero for some items (sold more than held), zero for others.
        const std::array<int, 10> quantities{opening, 2, 0, 0, 0, plu % 2, 0, sold, opening + 2 - plu % 2 - sold,
                                             (plu % 3 == 0) ? -1 : 0};
        // Every piece is worth 12.50, so a value has the sign of its quantity: -2 becomes -25.00.
        for (const int quantity : quantities) {
            row.push_back(static_cast<double>(quantity));
            row.push_back(money(quantity * 1250));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

enum class MovementStyle { Detailed, GroupSummary };

void paintClosingRed(report::ReportItem& item)
{
    // Sets black as well as red, so the result does not rest on the colour the item had before.
    // Null is tested before asFloat; null and zero both give black.
    item.beforePrint = [](report::ItemPrint& print, const report::Row&) {
        print.colour = !print.value.isNull() && print.value.asFloat() < 0 ? report::kRed : report::kBlack;
    };
}

Band valueLines(const char* caption)
{
    Band band;
    // One title line, ten totals and a blank line.
    band.height = 12 * kLine;
    band.items.push_back(report::bold(report::labelItem({0, 0, 500, kLine}, caption)));
    const std::array<const char*, 10> captions{"Opening Stock Value", "Purchases  Value", "Transfer In  Value",
                                               "Adjustment  Value", "Journal  Value", "Lost  Value",
                                               "Transfer Out Value", "Sales  Value", "Closing Stock Value",
                                               "Actual Closing Stock Value"};
    for (std::size_t line = 0; line < captions.size(); ++line)
        addTotal(band, static_cast<int>(line) + 1, 100, captions[line],
                 report::sumItem({}, std::string(kMovementPairs[line].first) + "Total", "##,###.00"));
    return band;
}

// One builder serves three of the fixtures: style chooses between item rows and group totals
// alone, and chosenGroup limits the rows to one group, with "All" meaning no filter.
std::unique_ptr<FixtureReport> stockMovement(MovementStyle style, const std::string& chosenGroup, const RowsFrom& from)
{
    auto fixture = std::make_unique<FixtureReport>();
    report::Report& report = fixture->report;
    report.title = "Stock Movement Report";
    report.page.orientation = report::Orientation::Landscape;
    const int width = report.page.printableWidth();
    report::RowSource& rows = fixture->add(from(movementTable()));
    if (chosenGroup != "All") {
        // Captured by copy, since the source keeps the filter after the argument may be gone.
        rows.setFilter([chosenGroup](const report::Row& row) { return row.text("Group") == chosenGroup; });
        rows.setFiltered(true);
    }

    report.titleBand.height = 4 * kLine;
    report.titleBand.items = {
        report::bold(report::sized(report::labelItem({0, 0, width, 2 * kLine}, "Demo Fuel Station", Align::Centre), 14)),
        report::labelItem({0, 2 * kLine, 400, kLine}, "2026/12/18"),
        report::bold(report::labelItem({400, 2 * kLine, width - 800, kLine},
                                       "Stock Movement Report on Warehouse  - Main Shop Period Nu : 12", Align::Centre)),
        report::systemItem(ItemKind::Time, {width - 400, 2 * kLine, 400, kLine}, Align::Right)};

    report::Group group;
    group.key = [](const report::Row& row) { return row.text("Group"); };
    Band title;
    title.height = 2 * kLine;
    title.items = {report::bold(report::labelItem({0, kLine / 2, 250, kLine},
                                                  style == MovementStyle::Detailed ? "Group :" : "Group Name")),
                   report::bold(report::fieldItem({260, kLine / 2, 300, kLine}, "Group"))};
    Band headings;
    headings.height = 2 * kLine + 10;
    placeColumns({{"Plu number", "Plunumber", 230}, {"Description", "Description", 430}}, headings, 0, report.detail, 0);
    // Each quantity with its value, five pairs a line.
    const int pairWidth = 400;
    // Counts the pairs placed, not the turns of the loop, so when Journal is left out the later
    // pairs move up and leave no gap.
    int slot = 0;
    for (const auto& [field, heading] : kMovementPairs) {
        if (style == MovementStyle::GroupSummary && std::string_view(field) == "Journal")
            continue;
        // Slot 7 lands in the third column of the second line: x = 700 + 2 * 414 = 1528 and y =
        // 40.
        const int x = 700 + (slot % 5) * (pairWidth + 14);
        const int y = (slot / 5) * kLine;
        ++slot;
        headings.items.push_back(report::sized(
            report::bold(report::labelItem({x, y, pairWidth, kLine}, std::string(heading) + " Qty/" + heading + " $",
                                           Align::Right)),
            7));
        // Quantity and value share the pair's width of 400: 150 for the quantity, a gap of 10 and
        // 240 for the value.
        report::ReportItem quantity =
            report::fieldItem({x, y, 150, kLine}, std::string(field) + "Qty", "0.00", Align::Right);
        report::ReportItem value =
            report::fieldItem({x + 160, y, pairWidth - 160, kLine}, std::string(field) + "Total", "0.00", Align::Right);
        // The prefix matches both Closing and ClosingAc. The hooks must be set before the items
        // are moved into the band.
        if (std::string_view(field).starts_with("Closing")) {
            paintClosingRed(quantity);
            paintClosingRed(value);
        }
        report.detail.items.push_back(std::move(quantity));
        report.detail.items.push_back(std::move(value));
    }
    report.detail.height = 2 * kLine + kLine / 2;
    headings.items.push_back(report::lineItem({0, 2 * kLine + 5, width, 0}));
    group.headers = {std::move(title), std::move(headings)};
    group.footer = valueLines("Group Summary");
    report.summary = valueLines("WareHouse Summary");
    // Takes the height from the detail and from the column headings, which are header 1 after the
    // title, while their items stay in place. The group title and the sums keep their space. This
    // must happen before the group is moved into the report.
    if (style == MovementStyle::GroupSummary) {
        report.detail.height = 0;
        group.headers[1].height = 0;
    }
    report.groups.push_back(std::move(group));
    return fixture;
}

}  // namespace

// A RowsFrom that needs no database. It passes on the field names in column order and the rows,
// but leaves field kinds, sizes and keys behind. The last argument describes the source, as in
// "the table StTemp".
std::unique_ptr<report::RowSource> rowsInMemory(const FixtureTable& table)
{
    std::vector<std::string> names;
    for (const db::FieldDef& field : table.layout.fields)
        names.push_back(field.name);
    return std::make_unique<report::MemoryRows>(std::move(names), table.rows, "the table " + table.layout.name);
}

report::RowSource& FixtureReport::add(std::unique_ptr<report::RowSource> rows)
{
    // The fixture owns the source from here on. The returned reference is to the object behind the
    // pointer, so it stays valid when the vector grows.
    sources_.push_back(std::move(rows));
    return *sources_.back();
}

std::vector<report::Page> FixtureReport::layout()
{
    // A fixed moment keeps the printed time the same from run to run.
    const clock::LocalDateTime printedAt = clock::makeLocalDateTime({2026, 12, 18, 14, 5, 9, 0});
    // Needs at least one earlier add(), since front() of an empty vector is undefined.
    return report::layoutReport(report, *sources_.front(), {printedAt, nullptr});
}

std::unique_ptr<FixtureReport> groupedSales(int rows, const RowsFrom& from)
{
    return salesPerGroup(salesTable(rows), from);
}

const std::vector<Fixture>& fixtures()
{
    // The list is built on the first call and shared afterwards, while a report is built afresh
    // whenever an entry's function is called. The drinks case keeps 4 of the 12 movement items.
    static const std::vector<Fixture> all{
        {"sales-per-group", [](const RowsFrom& from) { return groupedSales(105, from); }},
        {"fuel-sales-without-rows", fuelSalesWithoutRows},
        {"debtor-transactions", debtorTransactions},
        {"stock-movement-detailed",
         [](const RowsFrom& from) { return stockMovement(MovementStyle::Detailed, "All", from); }},
        {"stock-movement-drinks",
         [](const RowsFrom& from) { return stockMovement(MovementStyle::Detailed, "DRINKS", from); }},
        {"stock-movement-group-summary",
         [](const RowsFrom& from) { return stockMovement(MovementStyle::GroupSummary, "All", from); }},
    };
    return all;
}

}  // namespace qem::testing::reportfixtures
