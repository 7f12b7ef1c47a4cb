/*
 * Reads and rewrites the two method settings: one function turns them into a list of dialogs, the
 * other swaps them once the cashier agrees.
 */
#include "till/forecourt/manual/authorisemethod.h"

namespace qem::till::forecourt::manual {

std::vector<AuthoriseDialog> f10Dialogs(const settings::QemPosIniFile& settings)
{
    std::vector<AuthoriseDialog> dialogs;
    if (settings.read(settings::qempos::Protocol::Authorise))
        dialogs.push_back(AuthoriseDialog::AuthoriseOnly);
    if (settings.read(settings::qempos::Protocol::PrePay))
        dialogs.push_back(AuthoriseDialog::PrePay);
    return dialogs;
}

bool switchAuthoriseMethod(settings::QemPosIniFile& settings, ui::Prompter& prompter)
{
    // PrePay alone decides the direction. With both settings on, the switch leaves Authorise on;
    // with both off, it leaves PrePay on. Afterwards exactly one is on.
    const bool toPrePay = !settings.read(settings::qempos::Protocol::PrePay);
    const char* question = toPrePay ? "You are changing the authorise method from Manual Authorise to PrePay."
                                    : "You are changing the authorise method from PrePay to Manual Authorise.";
    if (!prompter.askYesNo(ui::MessageKind::Information, question))
        return false;
    settings.write(settings::qempos::Protocol::PrePay, toPrePay);
    settings.write(settings::qempos::Protocol::Authorise, !toPrePay);
    return true;
}

}  // namespace qem::till::forecourt::manual
