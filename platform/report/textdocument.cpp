/*
 * Runs the text through a TextPageFlow, which decides page, line and column, and turns each piece
 * it places into a text item in tenths of a millimetre. GridPages is the sink that collects the
 * pages, which are taken once the whole text is written.
 */
#include "platform/report/textdocument.h"

#include "platform/report/textflow.h"

#include <cmath>

namespace qem::report {

namespace {

constexpr double kLineHeightEm = 1.2;
constexpr double kColumnWidthEm = 0.6;

int rounded(double tenths)
{
    return static_cast<int>(std::lround(tenths));
}

// Turns the flow's placed pieces into text items on a grid of lines and columns.
class GridPages : public TextPageSink {
public:
    GridPages(const PageSetup& setup, const Font& font)
        : setup_(setup),
          font_(font),
          lineHeight_(font.points * kTenthsPerPoint * kLineHeightEm),
          columnWidth_(font.points * kTenthsPerPoint * kColumnWidthEm)
    {
        // Opens the first page: the flow announces only the later ones, and place needs a page to
        // add to.
        nextPage();
    }

    int linesPerPage() const { return static_cast<int>(std::floor(setup_.printableHeight() / lineHeight_)); }

    void place(int line, int column, std::string_view text) override
    {
        // The width shrinks by the same offset, so the right edge stays at the right margin.
        const int offset = rounded(column * columnWidth_);
        const Rect rect{setup_.margins.left + offset, setup_.margins.top + rounded(line * lineHeight_),
                        setup_.printableWidth() - offset, rounded(lineHeight_)};
        pages_.back().items.push_back(DrawnItem{DrawnKind::Text, rect, std::string(text), font_, Align::Left, kBlack});
    }

    void nextPage() override { pages_.push_back(Page{setup_, {}}); }

    // Moves the pages out, so nothing may be placed afterwards.
    std::vector<Page> take() { return std::move(pages_); }

private:
    PageSetup setup_;
    Font font_;
    double lineHeight_;
    double columnWidth_;
    std::vector<Page> pages_;
};

}  // namespace

std::vector<Page> textDocumentPages(std::string_view text, const PageSetup& setup, const Font& font)
{
    GridPages grid(setup, font);
    TextPageFlow(grid.linesPerPage(), grid).write(text);
    return grid.take();
}

}  // namespace qem::report
