#pragma once
// The report preview: a modal window that shows laid-out pages one at a time, pages and zooms
// through them with its toolbar and keys, and hands them to the caller's print and PDF actions. A
// failed action is told in its own words and the preview stays open.

#include "platform/report/page.h"
#include "platform/report/previewstate.h"
#include "platform/report/ui/pdfpath.h"
#include "platform/ui/prompter.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace qem::report {

class PageView;

// What the caller does with the pages; each throws when it fails.
struct PreviewActions {
    // Prints every page on the printer the caller chose.
    std::function<void(const std::vector<Page>& pages)> print;
    // Writes every page to the PDF file at `path`.
    std::function<void(const std::vector<Page>& pages, const std::filesystem::path& path)> savePdf;
};

class ReportPreview final : public QDialog {
    Q_OBJECT

public:
    // Opens on the first page, fitted to the window; `title` is the window's title and the PDF's
    // suggested name. Failures are told through `prompter`.
    ReportPreview(std::vector<Page> pages, std::string_view title, PreviewActions actions, ui::Prompter& prompter,
                  QWidget* parent = nullptr, PdfPathChooser choosePdfPath = askPdfPath);

    const PreviewState& state() const { return state_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCommand(QToolBar& toolbar, PreviewCommand command, const QString& caption, const char* name);
    void addPageBox(QToolBar& toolbar);
    void run(PreviewCommand command);
    void refresh();
    Viewport viewport() const;
    void print();
    void savePdf();
    void tellFailure(const std::function<void()>& action);

    std::vector<Page> pages_;
    std::string title_;
    PreviewActions actions_;
    ui::Prompter& prompter_;
    PdfPathChooser choosePdfPath_;
    PreviewState state_;
    std::map<PreviewCommand, QAction*> commands_;
    QSpinBox* pageBox_ = nullptr;
    QScrollArea* area_ = nullptr;
    PageView* view_ = nullptr;
};

// Shows the preview modally over `parent` until it is closed.
void showPreview(std::vector<Page> pages, std::string_view title, PreviewActions actions, ui::Prompter& prompter,
                 QWidget* parent = nullptr);

}  // namespace qem::report
