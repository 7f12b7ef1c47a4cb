/*
 * Shows staged work as a bar in a window without a cancel button: begin() starts a stage, each
 * step() moves the bar by one, and both let the event loop repaint.
 */
#include "till/setup/ui/progresswindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qem::till::setup {

ProgressWindow::ProgressWindow(QWidget* parent) : window_(new widgets::TfrmDisplay(nullptr, parent))
{
    // The work cannot be abandoned half-way: it is whole or undone.
    window_->BitBtn1->hide();
}

// The parent may have deleted the window first; the QPointer is then null and the delete does
// nothing.
ProgressWindow::~ProgressWindow() { delete window_; }

void ProgressWindow::begin(std::string_view caption, int steps)
{
    if (!window_)
        return;
    window_->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    window_->lblResult->setText(window_->windowTitle());
    // A range of 0 to 0 would turn the bar into a busy indicator, so zero steps count as one.
    window_->Bar1->setRange(0, std::max(steps, 1));
    window_->Bar1->setValue(0);
    window_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::step(std::string_view)
{
    if (!window_)
        return;
    window_->Bar1->setValue(window_->Bar1->value() + 1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qem::till::setup
