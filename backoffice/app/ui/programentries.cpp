#include "backoffice/app/ui/programentries.h"

#include "backoffice/app/ui/aboutbox.h"
#include "backoffice/core/entrysteps.h"
#include "backoffice/core/shiftreports.h"
#include "common/printer/cupsspooler.h"
#include "common/printer/graphics/printerselection.h"
#include "common/printer/graphics/qttextprinter.h"
#include "platform/paths/paths.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QPrinter>
#include <QString>
#include <QUrl>

namespace qem::backoffice::app {

namespace {

void openOnDesktop(const std::filesystem::path& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

// The report printer's job: a raw spooler job, or text drawn on the printer (a queue or a PDF file).
void printShiftReport(const std::filesystem::path& file, const core::BackOfficeSession& session)
{
    printer::CupsSpooler spooler;
    QPrinter driver;
    if (session.ReportPrinterStyle == core::kDriverStyle && !printer::graphics::selectPrinter(driver, session.ReportPrinter))
        throw std::runtime_error("The report printer \"" + session.ReportPrinter + "\" is not known");
    printer::graphics::QtTextPrinter text(driver);
    printer::TRAWPrinter raw(spooler, &text);
    core::PrintShiftReportFile(file, session, raw);
}

core::ShiftReportSteps shiftReportSteps(const core::BackOfficeSession& session, QWidget* parent)
{
    return {[parent](const std::string& startFolder) -> std::optional<std::filesystem::path> {
                const QString chosen = QFileDialog::getOpenFileName(
                    parent, {}, QString::fromStdString(paths::resolve(startFolder).string()), QStringLiteral("*.sft"));
                if (chosen.isEmpty())
                    return std::nullopt;
                return std::filesystem::path(chosen.toStdString());
            },
            openOnDesktop, [&session](const std::filesystem::path& file) { printShiftReport(file, session); }};
}

}  // namespace

void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session, QWidget* parent)
{
    openers.add(core::Action::About, [&session, parent] {
        TAboutBox about(session.VersionText, parent);
        about.exec();
    });
    // The desktop's viewer for the file, as a double click would open it; the program does not wait.
    openers.add(core::Action::ViewErrorLog, [&session] { openOnDesktop(core::ErrorLogFile(session)); });
    openers.add(core::Action::PrintFcShift, [&session, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Forecourt, shiftReportSteps(session, parent));
    });
    openers.add(core::Action::PrintPosShift, [&session, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Shop, shiftReportSteps(session, parent));
    });
}

}  // namespace qem::backoffice::app
