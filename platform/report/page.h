#pragma once
// A laid-out page: the list of what is drawn on it, each at its place on the sheet. Layout never
// measures text; a text is clipped to its rectangle when it is drawn. The dump is a stable text
// form of a page, one item a line, for comparing layouts.

#include "platform/report/geometry.h"
#include "platform/report/style.h"

#include <string>
#include <vector>

namespace qem::report {

enum class DrawnKind {
    Text,   // `text` in `font`, aligned in `rect`, clipped to it
    Line,   // from the top left to the bottom right corner of `rect`
    Frame,  // the outline of `rect`
};

struct DrawnItem {
    DrawnKind kind = DrawnKind::Text;
    Rect rect;
    std::string text;
    Font font;
    Align align = Align::Left;
    Colour colour = kBlack;

    friend bool operator==(const DrawnItem&, const DrawnItem&) = default;
};

struct Page {
    PageSetup setup;
    std::vector<DrawnItem> items;
};

// One line per item: kind, rectangle, alignment, font, colour when not black, and the text.
std::string dumpPage(const Page& page);
// Every page under a "page <n>" line.
std::string dumpPages(const std::vector<Page>& pages);

}  // namespace qem::report
