#include "backoffice/app/ui/programentries.h"

#include "backoffice/app/ui/aboutbox.h"
#include "backoffice/core/entrysteps.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace qem::backoffice::app {

void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session, QWidget* parent)
{
    openers.add(core::Action::About, [&session, parent] {
        TAboutBox about(session.VersionText, parent);
        about.exec();
    });
    // The desktop's viewer for the file, as a double click would open it; the program does not wait.
    openers.add(core::Action::ViewErrorLog, [&session] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(core::ErrorLogFile(session).string())));
    });
}

}  // namespace qem::backoffice::app
