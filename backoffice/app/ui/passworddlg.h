#pragma once
// TPasswordDlg: the back office's log-in at start. A person who may run the back office closes it
// logged in; Cancel closes it without a check, and the program then ends.

#include "backoffice/core/login.h"
#include "backoffice/core/session.h"
#include "common/widgets/credentialsform.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <string_view>

namespace qem::backoffice::app {

// The check of a typed name and password; the program's is core::CheckBackOfficeLogin.
using LoginCheck = std::function<core::LoginOutcome(std::string_view userName, std::string_view password)>;

class TPasswordDlg final : public widgets::CredentialsForm {
    Q_OBJECT

public:
    TPasswordDlg(core::BackOfficeSession& session, ui::Prompter& prompter, LoginCheck check,
                 QWidget* parent = nullptr);

    // The character a typed question mark becomes in the user name.
    static constexpr char16_t kQuestionMarkCode = 30;

private:
    void runCheck() override;
    bool userNameKey(const QKeyEvent& key) override;
    void reject() override;

    core::BackOfficeSession& session_;
    ui::Prompter& prompter_;
    LoginCheck check_;
};

}  // namespace qem::backoffice::app
