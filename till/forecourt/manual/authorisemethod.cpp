#include "till/forecourt/manual/authorisemethod.h"

namespace qem {

std::vector<AuthoriseDialog> f10Dialogs(const QemPosIniFile& settings)
{
    std::vector<AuthoriseDialog> dialogs;
    if (settings.read(qempos::Protocol::Authorise))
        dialogs.push_back(AuthoriseDialog::AuthoriseOnly);
    if (settings.read(qempos::Protocol::PrePay))
        dialogs.push_back(AuthoriseDialog::PrePay);
    return dialogs;
}

bool switchAuthoriseMethod(QemPosIniFile& settings, ui::Prompter& prompter)
{
    const bool toPrePay = !settings.read(qempos::Protocol::PrePay);
    const char* question = toPrePay ? "You are changing the authorise method from Manual Authorise to PrePay."
                                    : "You are changing the authorise method from PrePay to Manual Authorise.";
    if (!prompter.askYesNo(ui::MessageKind::Information, question))
        return false;
    settings.write(qempos::Protocol::PrePay, toPrePay);
    settings.write(qempos::Protocol::Authorise, !toPrePay);
    return true;
}

}  // namespace qem
