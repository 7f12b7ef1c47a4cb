/*
 * Decides which rights a guarded function may grant itself and builds the text of the refusal box.
 */
#include "till/accounts/rights.h"

#include "platform/ui/messagetext.h"

namespace qem::till::accounts {

using domain::staff::Right;

bool selfGranted(Right right)
{
    switch (right) {
    case Right::Five:
    case Right::Seven:
    case Right::Eight:
    case Right::Nine:
    case Right::Ten:
    case Right::Eleven:
    case Right::Twelve:
    case Right::Eighteen:
        return false;
    // A Right not listed above grants itself, so a new one that must be enforced needs its own
    // case.
    default:
        return true;
    }
}

std::string noRightsWarningText()
{
    return ui::joinLines({"Warning ! You do not have the necessary", "rights to oprate this program ! Please Contact",
                          "Your supervisor for information."});
}

}  // namespace qem::till::accounts
