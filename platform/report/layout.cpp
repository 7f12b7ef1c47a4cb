/*
 * Turns a report and its rows into pages of positioned text, lines and frames in one forward pass.
 * run() compares each row's group keys with those before it, closes the groups that ended, opens
 * the new ones and places the detail. Body bands go through place, which may start a new page;
 * page headers and footers go through put, which never does. Both end in draw, which moves y_
 * down. A row joins the totals after its bands are placed, and is held before the source moves on,
 * because footers read it later.
 */
#include "platform/report/layout.h"

#include "platform/report/errors.h"
#include "platform/report/valuetext.h"
#include "platform/text/dateformat.h"

#include <set>

namespace qem::report {

namespace {

// One row kept after its source has moved on: what a group's footer and the summary read.
class HeldRow final : public RowSource {
public:
    explicit HeldRow(const RowSource& source) : source_(source) {}

    // Copies each field's value, since the source's current row is gone once it moves; the names
    // are still read from the source.
    void hold()
    {
        values_.clear();
        const int count = static_cast<int>(source_.fieldNames().size());
        for (int field = 0; field < count; ++field)
            values_.push_back(source_.value(field));
    }

    std::string description() const override { return source_.description(); }
    const std::vector<std::string>& fieldNames() const override { return source_.fieldNames(); }
    db::Value value(int field) const override
    {
        // Before the first hold() there are no values, so a summary over no rows reads default
        // values instead of running past the end.
        return field < static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(field)] : db::Value();
    }
    bool eof() const override { return false; }

private:
    void moveFirst() override {}
    void moveNext() override {}

    const RowSource& source_;
    std::vector<db::Value> values_;
};

// Reduces a rectangle to the line through its middle, along its longer side. One 500 wide and 40
// high at y 100 becomes a horizontal line at y 120; a square counts as horizontal.
Rect lineAcross(const Rect& rect)
{
    if (rect.width >= rect.height)
        return {rect.x, rect.y + rect.height / 2, rect.width, 0};
    return {rect.x + rect.width / 2, rect.y, 0, rect.height};
}

class Layout {
public:
    // Date and time are formatted once, so they agree on each page. Members initialise in
    // declaration order, so settings_ must stay declared before the two texts that use it.
    Layout(Report& report, RowSource& rows, const LayoutContext& context)
        : report_(report), rows_(rows), held_(rows),
          settings_(context.settings ? *context.settings : text::RegionalSettings::current()),
          dateText_(text::dateToStr(context.printedAt, settings_)),
          timeText_(text::timeToStr(context.printedAt, settings_)), groupTotals_(report.groups.size())
    {
    }

    std::vector<Page> run()
    {
        prepareSources();
        rows_.first();
        startPage();
        std::vector<std::string> keys(report_.groups.size());
        bool firstRow = true;
        while (!rows_.eof()) {
            const Row row = rows_.row();
            // The outermost group whose key differs. Groups inside it restart even when their own
            // keys are equal: going from (A, x) to (B, x) gives 0 and restarts both. Equal keys
            // throughout give the number of groups, and nothing closes or opens.
            std::size_t changed = 0;
            if (!firstRow) {
                while (changed < keys.size() && report_.groups[changed].key(row) == keys[changed])
                    ++changed;
                closeGroups(changed);
            }
            for (std::size_t level = changed; level < keys.size(); ++level)
                keys[level] = report_.groups[level].key(row);
            openGroups(changed, firstRow);
            // Placed before the row is added, so a total printed in the detail band covers the
            // rows before this one.
            place(report_.detail, row, reportTotals_);
            if (report_.linked)
                placeLinked(row);
            // Each level takes the row, so an outer group's sum includes its inner groups.
            for (Aggregates& totals : groupTotals_)
                totals.add(rows_, report_.namedValues);
            reportTotals_.add(rows_, report_.namedValues);
            held_.hold();
            rows_.next();
            firstRow = false;
        }
        // Without rows no group was opened, so there is no footer to print; the first page and the
        // summary still come out.
        if (!firstRow)
            closeGroups(0);
        place(report_.summary, currentRow(), reportTotals_);
        finishPage();
        return std::move(pages_);
    }

private:
    // Positions every item's own data on its first row and checks the fields the bands name.
    void prepareSources()
    {
        std::set<const Band*> linkedBands;
        if (report_.linked)
            linkedBands = {&report_.linked->header, &report_.linked->detail, &report_.linked->footer};
        for (Band* band : report_.bands()) {
            for (ReportItem& item : band->items) {
                // Items may share a source; the set lets it be positioned just once.
                if (item.data && prepared_.insert(item.data).second)
                    item.data->first();
                // Fields of the linked bands are left to placeLinked, which has the linked rows to
                // check them against.
                if (item.data || !linkedBands.contains(band))
                    checkField(item, item.data ? *item.data : rows_);
            }
        }
    }

    static void checkField(const ReportItem& item, const RowSource& source)
    {
        if (item.kind == ItemKind::Field && source.fieldIndex(item.text) < 0)
            throw ReportError("The report prints the field " + item.text + ", which is not in " + source.description());
    }

    // Past the last row the held copy stands in, so the final page's bands and the summary still
    // have a row to read.
    Row currentRow() const { return rows_.eof() ? held_.row() : rows_.row(); }

    int pageBottom() const
    {
        const PageSetup& setup = report_.page;
        // The footer's height is kept free on each page. A4 portrait with a bottom margin of 100
        // and a footer of 60 gives 2970 - 100 - 60 = 2810.
        return setup.pageHeight() - setup.margins.bottom - report_.pageFooter.height;
    }

    void startPage()
    {
        pages_.push_back(Page{report_.page, {}});
        ++pageNumber_;
        y_ = report_.page.margins.top;
        // Called before the page's header bands are drawn, with the page number already counted
        // up.
        if (report_.onStartPage)
            report_.onStartPage(report_, pageNumber_);
        const Row row = currentRow();
        put(report_.pageHeader, row, reportTotals_);
        if (pageNumber_ == 1)
            put(report_.titleBand, row, reportTotals_);
        put(report_.columnHeader, row, reportTotals_);
        // Only open groups repeat their headers. Outer ones come first, each with its own totals
        // so far.
        for (std::size_t level = 0; level < openGroups_; ++level)
            if (report_.groups[level].reprintHeaders)
                for (const Band& header : report_.groups[level].headers)
                    put(header, row, groupTotals_[level]);
        freshTop_ = y_;
    }

    void finishPage()
    {
        const Band& footer = report_.pageFooter;
        if (!footer.printed())
            return;
        // The footer goes to its fixed place however little of the page is filled.
        y_ = pageBottom();
        put(footer, currentRow(), reportTotals_);
    }

    void newPage()
    {
        // The footer is drawn on the last page in pages_, so it must be finished before startPage
        // adds another.
        finishPage();
        startPage();
    }

    void openGroups(std::size_t from, bool firstRow)
    {
        for (std::size_t level = from; level < report_.groups.size(); ++level) {
            const Group& group = report_.groups[level];
            // While this level opens, only the groups outside it count as open. A page break here
            // would otherwise reprint the headers that are about to be placed.
            openGroups_ = level;
            groupTotals_[level].reset();
            // The first row is already on a new page; breaking again would leave that page without
            // any group.
            if (group.newPage && !firstRow)
                newPage();
            for (const Band& header : group.headers)
                place(header, rows_.row(), groupTotals_[level]);
        }
        openGroups_ = report_.groups.size();
    }

    void closeGroups(std::size_t downTo)
    {
        // Runs from the innermost group outwards: with three groups and downTo 1, level 2 closes
        // before level 1. Lowering openGroups_ first keeps a page break before the footer from
        // reprinting the closing group's headers.
        for (std::size_t level = report_.groups.size(); level-- > downTo;) {
            openGroups_ = level;
            // The source already stands on the next group's row or at its end, so the footer reads
            // the held row.
            place(report_.groups[level].footer, held_.row(), groupTotals_[level]);
        }
    }

    void placeLinked(const Row& master)
    {
        const LinkedDetail& linked = *report_.linked;
        RowSource& rows = linked.rows(master);
        // Each linked source is checked once, not for every master row. Header and footer print
        // the master's fields and are checked against rows_; only the detail band reads the linked
        // rows.
        if (checkedLinked_.insert(&rows).second)
            for (const Band* band : {&linked.header, &linked.detail, &linked.footer})
                for (const ReportItem& item : band->items)
                    if (!item.data)
                        checkField(item, band == &linked.detail ? rows : rows_);
        // Each master row starts from zero, so the linked header sees empty totals and the footer
        // the complete ones.
        linkedTotals_.reset();
        place(linked.header, master, linkedTotals_);
        for (rows.first(); !rows.eof(); rows.next()) {
            place(linked.detail, rows.row(), linkedTotals_);
            linkedTotals_.add(rows, report_.namedValues);
        }
        place(linked.footer, master, linkedTotals_);
    }

    // A band at the current position, on a new page when it does not fit on this one.
    void place(const Band& band, const Row& row, const Aggregates& totals)
    {
        if (!band.printed())
            return;
        // With a bottom of 2810 and y_ at 2780, a band 30 high still fits and one 40 high moves
        // on. A band too tall for any page is drawn at the fresh top, since another page would
        // give it no more room.
        if (y_ + band.height > pageBottom() && y_ > freshTop_)
            newPage();
        draw(band, row, totals);
        // Children are placed one by one, so a page break may fall between a band and its child.
        for (const Band& child : band.children)
            place(child, row, totals);
    }

    // A band and its children at the current position, whether or not they fit.
    void put(const Band& band, const Row& row, const Aggregates& totals)
    {
        // startPage depends on this never breaking the page: going through place could call
        // newPage, and so startPage, again.
        if (!band.printed())
            return;
        draw(band, row, totals);
        for (const Band& child : band.children)
            put(child, row, totals);
    }

    void draw(const Band& band, const Row& row, const Aggregates& totals)
    {
        for (const ReportItem& item : band.items)
            draw(item, row, totals);
        y_ += band.height;
    }

    void draw(const ReportItem& item, const Row& row, const Aggregates& totals)
    {
        // Items without width are skipped entirely, so their expression and beforePrint do not run
        // either.
        if (item.rect.width <= 0)
            return;
        const Rect rect{item.rect.x + report_.page.margins.left, item.rect.y + y_, item.rect.width, item.rect.height};
        if (item.kind == ItemKind::Line || item.kind == ItemKind::Frame) {
            pages_.back().items.push_back(
                {item.kind == ItemKind::Line ? DrawnKind::Line : DrawnKind::Frame,
                 item.kind == ItemKind::Line ? lineAcross(rect) : rect, {}, item.font, item.align, item.colour});
            // Lines and frames leave here, before beforePrint, which therefore runs for text items
            // only.
            return;
        }
        ItemPrint print{{}, item.colour, true, {}};
        switch (item.kind) {
        case ItemKind::Label:
            print.text = item.text;
            break;
        case ItemKind::Field:
            print.value = item.data ? item.data->row().value(item.text) : row.value(item.text);
            break;
        case ItemKind::Expression:
            print.value = item.expression(row, totals);
            break;
        case ItemKind::Date:
            print.text = dateText_;
            break;
        case ItemKind::Time:
            print.text = timeText_;
            break;
        case ItemKind::PageNumber:
            print.text = std::to_string(pageNumber_);
            break;
        case ItemKind::Line:
        case ItemKind::Frame:
            break;
        }
        if (item.kind == ItemKind::Field || item.kind == ItemKind::Expression)
            print.text = valueText(print.value, item.mask, settings_);
        // Runs once the text is made, so it can change the text, the colour or the visibility; a
        // change to print.value no longer affects what is printed.
        if (item.beforePrint)
            item.beforePrint(print, row);
        if (print.visible)
            pages_.back().items.push_back({DrawnKind::Text, rect, print.text, item.font, item.align, print.colour});
    }

    Report& report_;
    RowSource& rows_;
    HeldRow held_;
    // A reference, so settings passed in the context must live as long as the layout.
    const text::RegionalSettings& settings_;
    std::string dateText_;
    std::string timeText_;

    std::vector<Page> pages_;
    int pageNumber_ = 0;
    // Where the next band's top goes, measured from the paper's top edge, so it includes the top
    // margin.
    int y_ = 0;
    int freshTop_ = 0;  // where the first band after a page's headers goes
    std::size_t openGroups_ = 0;  // groups whose headers a new page reprints

    std::vector<Aggregates> groupTotals_;
    Aggregates reportTotals_;
    Aggregates linkedTotals_;
    std::set<const RowSource*> prepared_;
    std::set<const RowSource*> checkedLinked_;
};

}  // namespace

std::vector<Page> layoutReport(Report& report, RowSource& rows, const LayoutContext& context)
{
    // Each call uses a new Layout, so page numbers and totals start afresh; the caller's row
    // source is left at its end.
    return Layout(report, rows, context).run();
}

}  // namespace qem::report
