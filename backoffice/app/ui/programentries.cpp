#include "backoffice/app/ui/programentries.h"

#include "backoffice/app/ui/aboutbox.h"
#include "backoffice/app/ui/officelineprinter.h"
#include "backoffice/core/entrysteps.h"
#include "backoffice/core/shiftreports.h"
#include "backoffice/core/upkeep.h"
#include "backoffice/reports/linereportprinter.h"
#include "backoffice/reports/shiftreportprint.h"
#include "platform/clock/clock.h"
#include "platform/paths/paths.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QString>
#include <QUrl>

#include <memory>

namespace qem::backoffice::app {

namespace {

// The main window's line printer and whom its jobs tell when a printer refuses.
struct LinePrinting {
    std::shared_ptr<OfficeLinePrinter> printer;
    ui::Prompter& prompter;
};

void openOnDesktop(const std::filesystem::path& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

core::ShiftReportSteps shiftReportSteps(const core::BackOfficeSession& session, const LinePrinting& printing,
                                        QWidget* parent)
{
    return {[parent](const std::string& startFolder) -> std::optional<std::filesystem::path> {
                const QString chosen = QFileDialog::getOpenFileName(
                    parent, {}, QString::fromStdString(paths::resolve(startFolder).string()), QStringLiteral("*.sft"));
                if (chosen.isEmpty())
                    return std::nullopt;
                return std::filesystem::path(chosen.toStdString());
            },
            openOnDesktop, [&session, printing](const std::filesystem::path& file) {
                reports::LineReportPrinter job(printing.printer->component(), printing.prompter,
                                               core::backOfficeErrorLog(clock::systemClock(), session.BackOfficeRoot));
                reports::PrintShiftReportFile(file, session, job);
            }};
}

}  // namespace

void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session,
                            ui::Prompter& prompter, QWidget* parent)
{
    const LinePrinting printing{std::make_shared<OfficeLinePrinter>(), prompter};
    openers.add(core::Action::About, [&session, parent] {
        TAboutBox about(session.VersionText, parent);
        about.exec();
    });
    // The desktop's viewer for the file, as a double click would open it; the program does not wait.
    openers.add(core::Action::ViewErrorLog, [&session] { openOnDesktop(core::ErrorLogFile(session)); });
    openers.add(core::Action::PrintFcShift, [&session, printing, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Forecourt, shiftReportSteps(session, printing, parent));
    });
    openers.add(core::Action::PrintPosShift, [&session, printing, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Shop, shiftReportSteps(session, printing, parent));
    });
}

}  // namespace qem::backoffice::app
