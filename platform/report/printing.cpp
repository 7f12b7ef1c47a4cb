/*
 * Sends laid-out pages to a printer or a PDF file along one path, since Qt treats both as paged
 * paint devices. Each entry point first clears the device's margins, then sets paper and title,
 * and only then draws, because these settings have to stand before the painter begins the
 * document. A refusal at any checked step becomes a PrintError that names the target.
 */
#include "platform/report/printing.h"

#include "platform/report/painting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

namespace qem::report {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Draws the pages on a device whose layout and name are set; `target` names it in errors.
void drawPages(const std::vector<Page>& pages, QPagedPaintDevice& device, const std::string& target)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw PrintError("cannot start a document on " + target);
    // The horizontal resolution gives the scale for both directions: 1200 dots per inch make about
    // 4.72 pixels to a tenth of a millimetre.
    const double pixelsPerTenth = device.logicalDpiX() / kTenthsPerInch;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // Beginning the painter has already opened the first page, so asking for one at index 0
        // would put a blank sheet in front.
        if (index > 0 && !device.newPage())
            throw PrintError(target + " refused a new page");
        drawPage(painter, pages[index], pixelsPerTenth);
    }
    // Ended by hand because the painter's destructor would also end the document but could not
    // report a failure.
    if (!painter.end())
        throw PrintError("the document could not be finished on " + target);
}

// The first page's paper and orientation; a printer may refuse them.
void setPaper(const std::vector<Page>& pages, QPagedPaintDevice& device, const std::string& target)
{
    // Has to come before front(), which is undefined on an empty vector.
    if (pages.empty())
        throw PrintError("there are no pages to print on " + target);
    const PageSetup& setup = pages.front().setup;
    // Paper other than Letter is set as A4. The orientation is not tried once the size is refused.
    const bool taken =
        device.setPageSize(QPageSize(setup.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4))
        && device.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    if (!taken)
        throw PrintError(target + " does not take the report's paper");
}

// An output file is named ahead of the printer, because the document then goes to that file.
std::string describe(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName().toStdString();
    if (!printer.printerName().isEmpty())
        return "the printer " + printer.printerName().toStdString();
    return "the default printer";
}

}  // namespace

void printPages(const std::vector<Page>& pages, std::string_view title, QPrinter& printer)
{
    const std::string target = describe(printer);
    // Without this the origin would lie at the corner of the printable area, and the margins would
    // count twice.
    printer.setFullPage(true);
    setPaper(pages, printer, target);
    printer.setDocName(toQString(title));
    drawPages(pages, printer, target);
}

void savePdf(const std::vector<Page>& pages, std::string_view title, const std::filesystem::path& file)
{
    const std::string target = file.string();
    QPdfWriter writer(QString::fromStdString(target));
    writer.setPageMargins(QMarginsF());
    setPaper(pages, writer, target);
    writer.setTitle(toQString(title));
    drawPages(pages, writer, target);
}

}  // namespace qem::report
