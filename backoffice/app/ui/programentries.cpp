/*
 * Registers openers for the entries whose work needs no window class of its own beyond the About
 * box. Each opener keeps references to the session and report services and reads them at the
 * click, so both must outlive the registered openers. The two shift report entries share one set
 * of steps and differ only in the units they ask for.
 */
#include "backoffice/app/ui/programentries.h"

#include "backoffice/app/ui/aboutbox.h"
#include "backoffice/core/shiftreports.h"
#include "backoffice/reports/shiftreportprint.h"
#include "backoffice/reports/textviews.h"
#include "platform/paths/paths.h"

#include <QFileDialog>
#include <QString>

namespace qem::backoffice::app {

namespace {

// Returns three steps in the order core::OpenShiftReport takes them: choose a file, show it, print
// it. They are made afresh for each click.
core::ShiftReportSteps shiftReportSteps(const core::BackOfficeSession& session, ReportServices& reports,
                                        QWidget* parent)
{
    return {[parent](const std::string& startFolder) -> std::optional<std::filesystem::path> {
                const QString chosen = QFileDialog::getOpenFileName(
                    parent, {}, QString::fromStdString(paths::resolve(startFolder).string()), QStringLiteral("*.sft"));
                // A cancelled file dialog returns an empty name, which becomes nullopt, so no
                // empty path is passed on as a file.
                if (chosen.isEmpty())
                    return std::nullopt;
                return std::filesystem::path(chosen.toStdString());
            },
            [&session, &reports](const std::filesystem::path& file) {
                reports::ShowShiftReportFile(file, session, reports.runner());
            },
            [&session, &reports](const std::filesystem::path& file) {
                // A new job is taken per print, so its error log follows the session's folder of
                // that moment, while the line printer beneath is the shared one.
                auto job = reports.linePrinter();
                reports::PrintShiftReportFile(file, session, job);
            }};
}

}  // namespace

void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session,
                            ReportServices& reports, QWidget* parent)
{
    openers.add(core::Action::About, [&session, parent] {
        // The window lives on the stack and exec blocks until it closes, so the lambda owns it
        // throughout.
        TAboutBox about(session.VersionText, parent);
        about.exec();
    });
    openers.add(core::Action::ViewErrorLog,
                [&session, &reports] { reports::ShowErrorLog(session, reports.runner(), reports.prompter()); });
    openers.add(core::Action::PrintFcShift, [&session, &reports, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Forecourt, shiftReportSteps(session, reports, parent));
    });
    openers.add(core::Action::PrintPosShift, [&session, &reports, parent] {
        core::OpenShiftReport(session, core::ShiftReportUnits::Shop, shiftReportSteps(session, reports, parent));
    });
}

}  // namespace qem::backoffice::app
