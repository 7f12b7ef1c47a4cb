/*
 * Points a QPrinter at a PDF file or a named queue. The target's own characters decide which: a
 * slash, backslash or colon makes it a path.
 */
#include "common/printer/graphics/printerselection.h"

#include "platform/paths/paths.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace qem::printer::graphics {

namespace {

bool isPath(std::string_view target)
{
    return target.find_first_of("/\\:") != std::string_view::npos;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool selectPrinter(QPrinter& printer, std::string_view target)
{
    if (target.empty())
        return true;
    if (isPath(target)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(paths::resolve(target).string()));
        return true;
    }
    // Qt quietly keeps the printer it had for a name it does not know.
    const QString name = toQString(target);
    // Checked before anything is set, so an unknown name leaves the printer unchanged.
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    // Takes back the PDF format an earlier path may have set on this printer.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    return true;
}

}  // namespace qem::printer::graphics
