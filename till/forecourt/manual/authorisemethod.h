#pragma once
// The till's two ways of authorising a pump from the counter, as [Protocol] Authorise and PrePay
// hold them: authorise-only marks a pump for its next call, pre-pay presets it. F10 opens the
// dialog of each method switched on; Ctrl+T swaps them.

#include "common/settings/qemposini.h"
#include "platform/ui/prompter.h"

#include <vector>

namespace qem::till::forecourt::manual {

enum class AuthoriseDialog { AuthoriseOnly, PrePay };

// The dialogs F10 opens, in order.
std::vector<AuthoriseDialog> f10Dialogs(const settings::QemPosIniFile& settings);

// Ctrl+T in the product field: asks, and on OK switches to the other method. True when switched.
bool switchAuthoriseMethod(settings::QemPosIniFile& settings, ui::Prompter& prompter);

}  // namespace qem::till::forecourt::manual
