#pragma once
// Set-up work that shows its progress in the "Progress Info" window: each stage is the window's
// caption with a bar of the stage's steps.

#include "common/widgets/progressdisplay.h"
#include "platform/ui/workprogress.h"

#include <QPointer>

namespace qem::till::setup {

class ProgressWindow final : public ui::WorkProgress {
public:
    explicit ProgressWindow(QWidget* parent);
    ~ProgressWindow() override;

    void begin(std::string_view caption, int steps) override;
    void step(std::string_view item = {}) override;

private:
    QPointer<widgets::TfrmDisplay> window_;
};

}  // namespace qem::till::setup
