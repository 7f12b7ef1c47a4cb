/*
 * Builds the preview window and keeps its widgets in step with one PreviewState. Toolbar actions,
 * mapped keys and the page box change that state and then call refresh, which measures the page
 * area, hands the current page and scale to the view, and updates the box and the actions. A
 * resize of the page area goes straight to refresh. Printing and saving leave the state alone:
 * they pass the pages to the caller's actions and report what those throw.
 */
#include "platform/report/ui/reportpreview.h"

#include "platform/report/ui/pageview.h"

#include <QAction>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace qem::report {

namespace {

const QColor kBackground(128, 128, 128);

// The share of the screen the preview opens on.
constexpr double kScreenShare = 0.8;

}  // namespace

// state_ is built from the member pages_, since the parameter has been moved from by then. This
// relies on pages_ being declared before state_ in the class.
ReportPreview::ReportPreview(std::vector<Page> pages, std::string_view title, PreviewActions actions,
                             ui::Prompter& prompter, QWidget* parent, PdfPathChooser choosePdfPath)
    : QDialog(parent),
      pages_(std::move(pages)),
      title_(title),
      actions_(std::move(actions)),
      prompter_(prompter),
      choosePdfPath_(std::move(choosePdfPath)),
      state_(pages_)
{
    setWindowTitle(QString::fromStdString(title_));
    auto* toolbar = new QToolBar(this);
    addCommand(*toolbar, PreviewCommand::FirstPage, QStringLiteral("First"), "firstPage");
    addCommand(*toolbar, PreviewCommand::PreviousPage, QStringLiteral("Previous"), "previousPage");
    addPageBox(*toolbar);
    addCommand(*toolbar, PreviewCommand::NextPage, QStringLiteral("Next"), "nextPage");
    addCommand(*toolbar, PreviewCommand::LastPage, QStringLiteral("Last"), "lastPage");
    toolbar->addSeparator();
    addCommand(*toolbar, PreviewCommand::FitPage, QStringLiteral("Fit page"), "fitPage");
    addCommand(*toolbar, PreviewCommand::FitWidth, QStringLiteral("Fit width"), "fitWidth");
    addCommand(*toolbar, PreviewCommand::ActualSize, QStringLiteral("100 %"), "actualSize");
    addCommand(*toolbar, PreviewCommand::ZoomIn, QStringLiteral("Zoom in"), "zoomIn");
    addCommand(*toolbar, PreviewCommand::ZoomOut, QStringLiteral("Zoom out"), "zoomOut");
    toolbar->addSeparator();
    toolbar->addAction(QStringLiteral("Print"), this, &ReportPreview::print)->setObjectName("print");
    toolbar->addAction(QStringLiteral("Save PDF"), this, &ReportPreview::savePdf)->setObjectName("savePdf");
    toolbar->addAction(QStringLiteral("Close"), this, &QDialog::reject)->setObjectName("close");

    // Keys reach the window, not the page's scroll area, which would take PgUp and PgDn to scroll.
    area_ = new QScrollArea(this);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setAlignment(Qt::AlignCenter);
    // The grey goes on the viewport because the page view paints no background of its own, so its
    // gap shows what lies behind it.
    QPalette background = area_->viewport()->palette();
    background.setColor(QPalette::Window, kBackground);
    area_->viewport()->setPalette(background);
    area_->viewport()->setBackgroundRole(QPalette::Window);
    view_ = new PageView;
    view_->setObjectName("page");
    area_->setWidget(view_);
    // A filtered resize runs refresh, which uses the view, the page box and the command actions,
    // so the filter goes in after all of them exist.
    area_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(area_);
    // Without a screen the dialog keeps its default size. On 1920 by 1040 available pixels it
    // opens at 1536 by 832.
    if (const QScreen* shown = screen())
        resize(shown->availableSize() * kScreenShare);
    refresh();
}

// Also enters the action in commands_, where refresh finds it. The three zoom modes must be added
// before the first refresh, as it looks them up with at(), which throws on a missing key.
void ReportPreview::addCommand(QToolBar& toolbar, PreviewCommand command, const QString& caption, const char* name)
{
    QAction* action = toolbar.addAction(caption, this, [this, command] { run(command); });
    action->setObjectName(name);
    // A click on a checkable action flips its check by itself. The refresh that follows sets it
    // from the state again, so clicking the mode already in use leaves it checked.
    const bool isMode = command == PreviewCommand::FitPage || command == PreviewCommand::FitWidth ||
                        command == PreviewCommand::ActualSize;
    action->setCheckable(isMode);
    commands_.emplace(command, action);
}

// "n of m": a page typed in is shown once Enter or leaving the box takes it.
void ReportPreview::addPageBox(QToolBar& toolbar)
{
    pageBox_ = new QSpinBox(&toolbar);
    pageBox_->setObjectName("pageBox");
    // Pages count from 1, but an empty report needs the range 0 to 0, which reads "0 of 0". Three
    // pages give 1 to 3.
    pageBox_->setRange(std::min(1, state_.pageCount()), state_.pageCount());
    pageBox_->setSuffix(QStringLiteral(" of %1").arg(state_.pageCount()));
    pageBox_->setKeyboardTracking(false);
    // The box takes focus on a click alone; with focus it would handle paging keys itself before
    // the window saw them.
    pageBox_->setFocusPolicy(Qt::ClickFocus);
    pageBox_->setEnabled(state_.pageCount() > 0);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int number) {
        state_.goToPage(number);
        refresh();
    });
    toolbar.addWidget(pageBox_);
}

void ReportPreview::run(PreviewCommand command)
{
    state_.apply(command);
    refresh();
}

// The viewport goes in first, because a fitted scale and the canvas size depend on it. The rest
// only reads the state, so calling this again without a change is harmless.
void ReportPreview::refresh()
{
    state_.setViewport(viewport());
    // Page numbers start at 1 and 0 means no page, so page 1 is pages_[0] and an empty report
    // passes null.
    const Page* page = state_.pageNumber() == 0 ? nullptr : &pages_[state_.pageNumber() - 1];
    view_->showPage(page, state_.pixelsPerTenth(), QSize(state_.canvasWidth(), state_.canvasHeight()));
    // Without the blocker, setValue would emit valueChanged and enter refresh again from within
    // itself.
    const QSignalBlocker quiet(pageBox_);
    pageBox_->setValue(state_.pageNumber());
    for (const auto& [command, action] : commands_)
        action->setEnabled(state_.enabled(command));
    commands_.at(PreviewCommand::FitPage)->setChecked(state_.zoomMode() == ZoomMode::FitPage);
    commands_.at(PreviewCommand::FitWidth)->setChecked(state_.zoomMode() == ZoomMode::FitWidth);
    commands_.at(PreviewCommand::ActualSize)->setChecked(state_.zoomMode() == ZoomMode::Actual);
}

Viewport ReportPreview::viewport() const
{
    // This is the room with no scroll bars shown, so the measure stays the same whether a bar is
    // visible now or not. The bar's thickness is passed separately for the state to allow for.
    const QSize room = area_->maximumViewportSize();
    const int scrollBar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_->verticalScrollBar());
    return {room.width(), room.height(), scrollBar, static_cast<double>(logicalDpiX())};
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    // Keys without a command go on to the dialog, which keeps its own handling, such as Escape to
    // close.
    if (const auto command = commandForKey(event->key(), event->modifiers()))
        run(*command);
    else
        QDialog::keyPressEvent(event);
}

// The fitted zooms follow the page area's size.
bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_ && event->type() == QEvent::Resize)
        refresh();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::print()
{
    tellFailure([this] { actions_.print(pages_); });
}

void ReportPreview::savePdf()
{
    // The path may be captured by reference because tellFailure runs the action before it returns.
    if (const auto path = choosePdfPath_(*this, suggestedPdfName(title_)))
        tellFailure([this, &path] { actions_.savePdf(pages_, *path); });
}

// A print or a save that failed is told in its own words; the pages stay up for another try.
void ReportPreview::tellFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        prompter_.error(failure.what());
    }
}

void showPreview(std::vector<Page> pages, std::string_view title, PreviewActions actions, ui::Prompter& prompter,
                 QWidget* parent)
{
    // The preview owns the pages and lives on this stack frame; exec returns once it is closed, so
    // the prompter need only last for this call.
    ReportPreview preview(std::move(pages), title, std::move(actions), prompter, parent);
    preview.exec();
}

}  // namespace qem::report
