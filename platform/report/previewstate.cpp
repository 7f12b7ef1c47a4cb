#include "platform/report/previewstate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qem::report {

namespace {

// The zoom steps that zoom in and out walk, from the smallest zoom to the largest.
constexpr std::array kZoomSteps{kMinZoom, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, kMaxZoom};

// Zooms that differ by less than this share are the same step.
constexpr double kSameZoom = 1e-6;

// The scale at which `length` tenths and the gaps on both sides take `pixels`.
double across(int pixels, int length)
{
    return static_cast<double>(pixels - 2 * kPageGap) / length;
}

}  // namespace

PreviewState::PreviewState(const std::vector<Page>& pages)
{
    pageSizes_.reserve(pages.size());
    for (const Page& page : pages)
        pageSizes_.push_back({page.setup.pageWidth(), page.setup.pageHeight()});
}

void PreviewState::goToPage(int number)
{
    current_ = std::clamp(number, 1, std::max(1, pageCount())) - 1;
}

PreviewState::Size PreviewState::pageSize() const
{
    return pageSizes_.empty() ? Size{} : pageSizes_[current_];
}

double PreviewState::pixelsPerTenth() const
{
    switch (mode_) {
    case ZoomMode::FitPage:
        return fitPageScale();
    case ZoomMode::FitWidth:
        return fitWidthScale();
    case ZoomMode::Actual:
        return actualScale();
    case ZoomMode::Free:
        break;
    }
    return freeZoom_ * actualScale();
}

double PreviewState::zoom() const
{
    return pixelsPerTenth() / actualScale();
}

// The scale within the zoom's limits.
double PreviewState::limited(double scale) const
{
    return std::clamp(scale, kMinZoom * actualScale(), kMaxZoom * actualScale());
}

// The largest scale at which the page and its gap fit the view.
double PreviewState::fitPageScale() const
{
    const Size page = pageSize();
    if (page.width <= 0 || page.height <= 0)
        return actualScale();
    return limited(std::min(across(viewport_.width, page.width), across(viewport_.height, page.height)));
}

// The page's width fills the view; when the page is then taller than the view, the scroll bar that
// comes up takes its width from the view's.
double PreviewState::fitWidthScale() const
{
    const Size page = pageSize();
    if (page.width <= 0)
        return actualScale();
    const double scale = limited(across(viewport_.width, page.width));
    if (page.height * scale + 2 * kPageGap <= viewport_.height)
        return scale;
    return limited(across(viewport_.width - viewport_.scrollBarExtent, page.width));
}

int PreviewState::canvasWidth() const
{
    return static_cast<int>(std::lround(pageSize().width * pixelsPerTenth())) + 2 * kPageGap;
}

int PreviewState::canvasHeight() const
{
    return static_cast<int>(std::lround(pageSize().height * pixelsPerTenth())) + 2 * kPageGap;
}

bool PreviewState::enabled(PreviewCommand command) const
{
    if (pageCount() == 0)
        return false;
    switch (command) {
    case PreviewCommand::FirstPage:
    case PreviewCommand::PreviousPage:
        return current_ > 0;
    case PreviewCommand::NextPage:
    case PreviewCommand::LastPage:
        return current_ < pageCount() - 1;
    case PreviewCommand::ZoomIn:
        return zoom() < kMaxZoom * (1 - kSameZoom);
    case PreviewCommand::ZoomOut:
        return zoom() > kMinZoom * (1 + kSameZoom);
    case PreviewCommand::FitPage:
    case PreviewCommand::FitWidth:
    case PreviewCommand::ActualSize:
        break;
    }
    return true;
}

void PreviewState::apply(PreviewCommand command)
{
    switch (command) {
    case PreviewCommand::FirstPage:
        goToPage(1);
        break;
    case PreviewCommand::PreviousPage:
        goToPage(pageNumber() - 1);
        break;
    case PreviewCommand::NextPage:
        goToPage(pageNumber() + 1);
        break;
    case PreviewCommand::LastPage:
        goToPage(pageCount());
        break;
    case PreviewCommand::FitPage:
        mode_ = ZoomMode::FitPage;
        break;
    case PreviewCommand::FitWidth:
        mode_ = ZoomMode::FitWidth;
        break;
    case PreviewCommand::ActualSize:
        mode_ = ZoomMode::Actual;
        break;
    case PreviewCommand::ZoomIn:
    case PreviewCommand::ZoomOut:
        zoomBy(command == PreviewCommand::ZoomIn);
        break;
    }
}

// The next zoom step above (in) or below the zoom shown, whichever mode shows it.
void PreviewState::zoomBy(bool in)
{
    const double shown = zoom();
    if (in) {
        const auto* step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                        [shown](double zoom) { return zoom > shown * (1 + kSameZoom); });
        freeZoom_ = step == kZoomSteps.end() ? kMaxZoom : *step;
    } else {
        const auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                       [shown](double zoom) { return zoom < shown * (1 - kSameZoom); });
        freeZoom_ = step == kZoomSteps.rend() ? kMinZoom : *step;
    }
    mode_ = ZoomMode::Free;
}

std::optional<PreviewCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_PageUp:
        return PreviewCommand::PreviousPage;
    case Qt::Key_PageDown:
        return PreviewCommand::NextPage;
    case Qt::Key_Home:
        return PreviewCommand::FirstPage;
    case Qt::Key_End:
        return PreviewCommand::LastPage;
    case Qt::Key_Plus:
        return PreviewCommand::ZoomIn;
    case Qt::Key_Minus:
        return PreviewCommand::ZoomOut;
    default:
        return std::nullopt;
    }
}

}  // namespace qem::report
