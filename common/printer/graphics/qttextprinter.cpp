#include "common/printer/graphics/qttextprinter.h"

#include "common/printer/graphics/textpageflow.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace qem::printer::graphics {

namespace {

constexpr int fontPointSize = 10;

std::string describe(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return target.toStdString();
}

// Qt turns a printer it does not know into a PDF printer without a file; that cannot print.
bool canStart(const QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return printer.outputFormat() == QPrinter::NativeFormat && printer.isValid();
    const QFileInfo folder(QFileInfo(file).absolutePath());
    return folder.isDir() && folder.isWritable();
}

// Draws each placed piece at its line and column of a fixed-pitch grid.
class PainterSink : public TextPageSink {
public:
    PainterSink(QPainter& painter, QPrinter& printer) : painter_(painter), printer_(printer)
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(fontPointSize);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &printer_);
        lineHeight_ = metrics.lineSpacing();
        columnWidth_ = metrics.horizontalAdvance(QLatin1Char('M'));
        ascent_ = metrics.ascent();
    }

    int linesPerPage() const
    {
        return static_cast<int>(std::floor(printer_.pageRect(QPrinter::DevicePixel).height() / lineHeight_));
    }

    void place(int line, int column, std::string_view text) override
    {
        const QPointF origin(column * columnWidth_, line * lineHeight_ + ascent_);
        painter_.drawText(origin, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

    void nextPage() override
    {
        if (!printer_.newPage())
            throw PrinterIoError("the printer " + describe(printer_) + " refused a new page");
    }

private:
    QPainter& painter_;
    QPrinter& printer_;
    double lineHeight_ = 0;
    double columnWidth_ = 0;
    double ascent_ = 0;
};

}  // namespace

QtTextPrinter::QtTextPrinter(QPrinter& printer) : printer_(printer) {}

void QtTextPrinter::open()
{
    if (!canStart(printer_))
        throw PrinterIoError("cannot print on " + describe(printer_));
    job_ = Job::Open;
    text_.clear();
}

void QtTextPrinter::write(std::string_view text)
{
    if (job_ == Job::Aborted)
        return;
    if (job_ != Job::Open)
        throw PrinterIoError("no document is open on the printer");
    text_ += text;
}

void QtTextPrinter::close()
{
    const bool drawing = job_ == Job::Open;
    job_ = Job::None;
    if (drawing)
        draw();
    text_.clear();
}

void QtTextPrinter::abort()
{
    if (job_ == Job::Open)
        job_ = Job::Aborted;
    text_.clear();
}

void QtTextPrinter::draw()
{
    QPainter painter;
    if (!painter.begin(&printer_))
        throw PrinterIoError("cannot start a document on " + describe(printer_));
    PainterSink sink(painter, printer_);
    TextPageFlow(sink.linesPerPage(), sink).write(text_);
    if (!painter.end())
        throw PrinterIoError("the document could not be finished on " + describe(printer_));
}

}  // namespace qem::printer::graphics
