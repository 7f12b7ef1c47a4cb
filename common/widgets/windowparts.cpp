/*
 * Builds push buttons and reads boxes as UTF-8 strings; captions are taken as UTF-8, object names
 * as Latin-1.
 */
#include "common/widgets/windowparts.h"

#include <QLineEdit>
#include <QPushButton>

namespace qem::widgets {

QPushButton* plainButton(const char* caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    if (name)
        button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

std::string textOf(const QLineEdit& box)
{
    return box.text().toStdString();
}

}  // namespace qem::widgets
