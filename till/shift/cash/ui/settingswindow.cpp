/*
 * Gives a settings window its common frame; Cancel is wired here, while OK is returned unconnected
 * because each window stores its own fields.
 */
#include "till/shift/cash/ui/settingswindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::shift::cash {

std::pair<QPushButton*, QPushButton*> addOkCancel(QDialog& window, QWidget* group)
{
    window.setModal(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    // Keeps Enter from pressing Cancel when the focus is on it, leaving OK as the button Enter can
    // reach.
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(group);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
    return {ok, cancel};
}

}  // namespace qem::till::shift::cash
