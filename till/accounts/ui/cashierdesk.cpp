/*
 * Runs the cashier dialogs of the main screen and turns their outcome into a plain answer. The
 * log-out and supervisor dialogs report through flags of the shared session, read once exec()
 * returns, while the exit dialog is asked directly. showLogin() sets AttendantSearchCaller to 1,
 * and the supervisor checks set it to 2, before their dialog opens.
 */
#include "till/accounts/ui/cashierdesk.h"

#include "platform/text/dateformat.h"
#include "till/accounts/ui/exitpass.h"
#include "till/accounts/ui/logindialogs.h"

#include <QLineEdit>

#include <exception>

namespace qem::till::accounts {

using domain::staff::Right;
using domain::staff::RightFlags;

CashierDesk::CashierDesk(CashierSession& session, const LoginServices& services)
    : login_(session, services), language_(lang::Language::fromSetting(services.settings.LanguageName))
{
}

bool CashierDesk::FormActivateLogin(QWidget* parent, const std::function<void()>& pollingSwitched)
{
    const StartupDecision decision = login_.StartupLogin();
    // When the start-up decision is Done no dialog is needed; AskResume opens it for the cashier
    // named in the decision.
    if (decision.step != StartupStep::Done) {
        if (session().PollingEnabled && pollingSwitched)
            pollingSwitched();
        TPasswordDlg dialog(login_, language_, parent);
        if (decision.step == StartupStep::AskResume)
            dialog.resumeFor(decision.cashier);
        dialog.exec();
    }
    return session().PollingEnabled;
}

void CashierDesk::F8Click(QWidget* parent, const std::function<void()>& showCashier)
{
    if (!session().holdsRight(Right::Thirteen)) {
        login_.ShowNoRightsWarning();
        return;
    }
    {
        // The block destroys the log-out dialog before showCashier() runs and the log-in opens.
        TPasswordDlg2 logout(login_, language_, parent);
        logout.setWindowTitle(QStringLiteral("Please logout Old User"));
        logout.exec();
    }
    showCashier();
    if (session().CashierLoggedOut) {
        showLogin(parent, QStringLiteral("Please log in New User"));
        showCashier();
    }
}

bool CashierDesk::F11Click(QWidget* parent)
{
    if (session().holdsRight(Right::Sixteen))
        return true;
    TfrmExitPass exitPass(login_, parent);
    exitPass.setWindowTitle(QString::fromStdString(text::timeToStr(login_.services().clock.now())));
    exitPass.exec();
    return exitPass.closeAllowed();
}

bool CashierDesk::SupervisorCheck(QWidget* parent)
{
    session().AttendantSearchCaller = 2;
    TPasswordDlg1 dialog(login_, language_, parent);
    dialog.exec();
    return session().MenuAccessGranted;
}

std::optional<std::string> CashierDesk::SupervisorHolding(Right right, QWidget* parent)
{
    session().AttendantSearchCaller = 2;
    TPasswordDlg1 dialog(login_, language_, parent);
    dialog.exec();
    // The grant is copied and cleared at once, so every return below leaves it clear and it cannot
    // serve a later step.
    const bool accepted = session().MenuAccessGranted;
    session().MenuAccessGranted = false;
    if (!accepted)
        return std::nullopt;
    const std::string name = dialog.userNameEdit()->text().toStdString();
    RightFlags rights;
    // Being accepted is not enough: the rights are looked up by the name in the dialog, and a
    // failed lookup counts as no right.
    if (!login_.attendants().AssignUserRights(name, rights) || !rights.has(right))
        return std::nullopt;
    return name;
}

void CashierDesk::ShowLoginDialog(QWidget* parent)
{
    try {
        showLogin(parent, {});
    } catch (const std::exception&) {
        // The shift change is over either way; F8 logs a cashier in.
    }
}

void CashierDesk::showLogin(QWidget* parent, const QString& caption)
{
    session().AttendantSearchCaller = 1;
    TPasswordDlg dialog(login_, language_, parent);
    // An empty caption, as from ShowLoginDialog(), keeps the dialog's own title.
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    dialog.exec();
}

}  // namespace qem::till::accounts
