/*
 * Builds a dialog of three rows: a fixed product line, the version text the caller hands in, and
 * an OK button that closes it.
 */
#include "backoffice/app/ui/aboutbox.h"

#include "common/widgets/windowparts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

TAboutBox::TAboutBox(const std::string& versionText, QWidget* parent)
    : QDialog(parent), Version(named(new QLabel(qText(versionText), this), "Version"))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // No delete is needed for the widgets here: the dialog is their parent.
    auto* ok = named(new QPushButton(tr("OK"), this), "OKButton");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Product Name : MivoBack"), this));
    layout->addWidget(Version);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qem::backoffice::app
