#pragma once
// A banded report: its paper, its bands and their items, its data and its handlers. The layout
// (layout.h) walks the data and places the bands on pages:
//   every page:   page header, (first page) title, column header, the open groups' reprinted
//                 headers ... page footer at the foot of the page;
//   every row:    the headers of each group whose key changed, detail, the linked detail's
//                 header, rows and footer, the footers of groups that end;
//   at the end:   summary.
// A band of height 0 and an item of width 0 are not printed; a band is never split across pages.

#include "platform/db/value.h"
#include "platform/report/aggregates.h"
#include "platform/report/geometry.h"
#include "platform/report/rows.h"
#include "platform/report/style.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::report {

enum class ItemKind {
    Label,       // `text` as it stands
    Field,       // the row's value of field `text`
    Expression,  // what `expression` computes from the row and the band's totals
    Date,        // the date of printing, short date format
    Time,        // the time of printing, long time format
    PageNumber,  // the number of the page
    Line,        // a line across `rect` (a rule when the height is 0)
    Frame,       // the outline of `rect`
};

// What an item is about to print; a before-print handler may change it.
struct ItemPrint {
    std::string text;
    Colour colour;
    bool visible = true;
    db::Value value;  // the field's or expression's value; blank for other kinds
};

using Expression = std::function<db::Value(const Row& row, const Aggregates& totals)>;
using BeforePrint = std::function<void(ItemPrint& print, const Row& row)>;

struct ReportItem {
    ItemKind kind = ItemKind::Label;
    std::string name;  // to find the item from handlers ("QRLabel2")
    Rect rect;         // relative to the band's top left corner
    std::string text;  // the label's caption or the field's name
    std::string mask;  // display mask for numbers ("0.00", "##,###.00"); empty: the value's own text
    Font font;
    Align align = Align::Left;
    Colour colour = kBlack;
    Expression expression;
    BeforePrint beforePrint;
    // The rows a Field item reads (a company query beside the report's data), at their first row;
    // null: the band's own row.
    RowSource* data = nullptr;
};

struct Band {
    int height = 0;
    std::vector<ReportItem> items;
    // Printed right after this band, on the same page when it fits.
    std::vector<Band> children;
    bool printed() const { return height > 0; }
};

// A group: a new group starts whenever `key` gives another value than for the row before.
struct Group {
    std::function<std::string(const Row&)> key;
    std::vector<Band> headers;  // e.g. the group's title and then its column headings
    Band footer;                // its totals restart with each group
    bool reprintHeaders = false;
    bool newPage = false;  // each group after the first starts a page
};

// Rows linked to each detail row (an account's transactions), with their own header and footer;
// the footer's totals run over the rows of one master row.
struct LinkedDetail {
    std::function<RowSource&(const Row& master)> rows;
    Band header;
    Band detail;
    Band footer;
};

struct Report {
    std::string title;  // the print job's name
    PageSetup page;

    Band pageHeader;
    Band titleBand;
    Band columnHeader;
    std::vector<Group> groups;  // outermost first
    Band detail;
    std::optional<LinkedDetail> linked;
    Band summary;
    Band pageFooter;

    // Values that totals may sum besides the number fields.
    std::vector<NamedValue> namedValues;
    // Run as each page starts, before anything is placed on it.
    std::function<void(Report& report, int pageNumber)> onStartPage;

    // The item of that name in any band; ReportError when none has it.
    ReportItem& item(std::string_view name);
    // Every band of the report, groups, linked detail and children included.
    std::vector<Band*> bands();
};

}  // namespace qem::report
