/*
 * Turns a report title into a file name and asks in a modal dialog where to save under it.
 */
#include "platform/report/ui/pdfpath.h"

#include <QFileDialog>
#include <QString>

#include <algorithm>

namespace qem::report {

std::string suggestedPdfName(std::string_view title)
{
    std::string name(title);
    // Both kinds of slash are replaced on any platform: "Sales 01/12" gives "Sales 01-12.pdf".
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '-');
    return name + ".pdf";
}

std::optional<std::filesystem::path> askPdfPath(QWidget& parent, const std::string& suggestedName)
{
    QFileDialog dialog(&parent, QStringLiteral("Save as PDF"), QString(), QStringLiteral("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QString::fromStdString(suggestedName));
    // Cancelling and an empty selection give the same empty result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace qem::report
