#pragma once
// The Prompter as modal Qt dialogs. The builders make the dialogs without running them, so the
// texts and buttons can be checked without a person to close them.

#include "platform/ui/prompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string_view>

namespace qem::ui::qt {

class QtPrompter final : public Prompter {
public:
    // Boxes open over the window that raised them: the modal window on top, else the active
    // window, else `parent`.
    explicit QtPrompter(QWidget* parent = nullptr);

    Answer show(const Message& message) override;
    std::optional<std::string> input(const InputRequest& request) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> parent_;
};

std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent = nullptr);
std::unique_ptr<QInputDialog> buildInputDialog(const InputRequest& request, QWidget* parent = nullptr);

// The text as a label shows it: each line break of the station's texts (line feed and carriage
// return in either order, or either alone) becomes one new line.
QString displayText(std::string_view text);

}  // namespace qem::ui::qt
