#pragma once
// The shelf-label layouts as data, and where each queued label lands: its print job, its page and
// the places of its three lines, in tenths of a millimetre from the paper's top left corner.
//
// Each layout keeps its positions in the device units of the printer it was drawn for, so the
// numbers stay the ones a label sheet was measured in. They become tenths of a millimetre through
// that printer's resolution (800 units down at 600 dpi are 1.333 inch, one 33.86 mm row of an
// L7159 sheet), counted from the corner of the printable area those units start at.

#include "platform/report/geometry.h"
#include "platform/report/page.h"
#include "platform/text/currency.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock {

// The layouts by the names [Main] LabelType gives them.
inline constexpr std::string_view kSingle = "Single";
inline constexpr std::string_view kAvery = "Avery laser L7159 (33.86 x 64 mm)  x24";
inline constexpr std::string_view kEpson = "Epson Lx 300";
inline constexpr std::string_view kInkJet = "InkJet Printers (Single Sheets)";

// A label's three lines, top to bottom.
inline constexpr std::size_t kLabelLines = 3;
inline constexpr std::size_t kMaxLabelColumns = 3;

// Device units per inch, across and down.
struct Resolution {
    int across = 0;
    int down = 0;
};

struct LabelLayout {
    std::string_view name;  // as [Main] LabelType names it
    Resolution drawnAt;
    // Where the device units start: the printable area's corner, in tenths from the paper's edges.
    int originLeft = 0;
    int originTop = 0;
    std::array<double, kLabelLines> linePoints{};  // font size of the number, description and price lines
    std::size_t columns = 0;
    std::array<int, kMaxLabelColumns> numberX{};  // the number line's left edge per column
    std::array<int, kMaxLabelColumns> textX{};    // the description's and price's left edge per column
    std::array<int, kLabelLines> lineTops{};      // each line's offset from its row's top
    int rowPitch = 0;
    int firstRowTop = 0;        // on the first page
    int laterFirstRowTop = 0;   // on every page after it
    int rowsPerPage = 0;
    bool jobPerLabel = false;   // every label a print job of its own
    std::size_t descriptionCharacters = 0;
    std::string_view pricePrefix;
};

// The four layouts the printer set-up offers.
const std::vector<LabelLayout>& labelLayouts();
// The layout named exactly so; null for any other text.
const LabelLayout* findLabelLayout(std::string_view labelType);

// The n-th label of a run (0-based): its page within its job and the box of each line.
struct LabelPlace {
    int page = 0;
    std::array<report::Rect, kLabelLines> lines{};

    friend bool operator==(const LabelPlace&, const LabelPlace&) = default;
};

// The places of `count` labels printed in one job of the layout.
std::vector<LabelPlace> placeLabels(const LabelLayout& layout, std::size_t count);

// A queued label as it is printed.
struct LabelContent {
    double plunumber = 0;
    std::string description;
    text::Currency sellingPrice;
};

// The three texts of a label: the number, the description cut to the layout's length and the
// price with thousands separators and the currency decimals.
std::array<std::string, kLabelLines> labelTexts(const LabelLayout& layout, const LabelContent& label);

// One print job: its pages and which of the labels handed in it prints (their indexes).
struct LabelJob {
    std::vector<report::Page> pages;
    std::vector<std::size_t> labels;
};

// The jobs that print `labels` in order: one for a sheet layout, one per label otherwise.
std::vector<LabelJob> labelJobs(const LabelLayout& layout, const std::vector<LabelContent>& labels);

}  // namespace qem::backoffice::stock
