#pragma once
// What a report preview shows: which page, and how large. The scale follows from the zoom mode, the
// size of the view and the screen's dots per inch; the window only draws the page at that scale.

#include "platform/report/page.h"

#include <Qt>

#include <optional>
#include <vector>

namespace qem::report {

enum class ZoomMode {
    FitPage,   // the whole page in the view
    FitWidth,  // the page's width fills the view; the page scrolls
    Actual,    // the page at its size on paper
    Free,      // a zoom step chosen with zoom in and out
};

// What the preview's buttons and keys do.
enum class PreviewCommand {
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    FitPage,
    FitWidth,
    ActualSize,
    ZoomIn,
    ZoomOut,
};

// The area the page is shown in, in pixels, with no scroll bar taking its room.
struct Viewport {
    int width = 0;
    int height = 0;
    // The width a vertical scroll bar takes once the page is taller than the view.
    int scrollBarExtent = 0;
    double dotsPerInch = 96;
};

// The grey margin around the page, in pixels.
inline constexpr int kPageGap = 10;

// The zoom's limits, as a share of the page's size on paper.
inline constexpr double kMinZoom = 0.1;
inline constexpr double kMaxZoom = 4.0;

class PreviewState {
public:
    explicit PreviewState(const std::vector<Page>& pages);

    int pageCount() const { return static_cast<int>(pageSizes_.size()); }
    // The page shown, counted from 1; 0 when there is no page.
    int pageNumber() const { return pageCount() == 0 ? 0 : current_ + 1; }
    // Shows page `number`, brought within the first and the last page.
    void goToPage(int number);

    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

    ZoomMode zoomMode() const { return mode_; }
    // Pixels to a tenth of a millimetre on the page shown.
    double pixelsPerTenth() const;
    // The scale as a share of the page's size on paper (1 is 100 %).
    double zoom() const;
    // The page shown and the gap around it, in pixels.
    int canvasWidth() const;
    int canvasHeight() const;

    // Whether the command may be given now: no paging past the ends, no zoom past the limits, and
    // nothing at all without a page.
    bool enabled(PreviewCommand command) const;
    void apply(PreviewCommand command);

private:
    struct Size {
        int width = 0;
        int height = 0;
    };

    Size pageSize() const;
    double actualScale() const { return viewport_.dotsPerInch / 254.0; }
    double limited(double scale) const;
    double fitPageScale() const;
    double fitWidthScale() const;
    void zoomBy(bool in);

    std::vector<Size> pageSizes_;
    int current_ = 0;
    ZoomMode mode_ = ZoomMode::FitPage;
    double freeZoom_ = 1.0;
    Viewport viewport_;
};

// The command a key gives in the preview: PgUp/PgDn the previous/next page, Home/End the first/last,
// plus and minus (with Ctrl or not) zoom in and out. Keys with Alt or Meta give none.
std::optional<PreviewCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace qem::report
