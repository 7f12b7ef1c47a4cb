/*
 * Turns the cashier's typed answer into a whole pump number from 1 to the pump count, or into
 * nothing.
 */
#include "till/app/pumpdeauthorise.h"

#include "platform/text/convert.h"

#include <cmath>

namespace qem::till::app {

std::optional<int> askPumpToDeauthorise(ui::Prompter& prompter, int pumpCount)
{
    const std::string answer =
        prompter.inputBox("De-Authorise Pump", "Type pump number to De-Authorise and press ENTER !", "");
    if (answer.empty())
        return std::nullopt;
    const auto value = text::tryStrToFloat(answer);
    if (!value || *value != std::trunc(*value))
        return std::nullopt;
    // Compared before the cast, so an answer such as 99999999999 is refused here and never reaches
    // the conversion to int.
    if (*value > pumpCount) {
        prompter.error("Pump Number " + answer + " is not on file ! ");
        return std::nullopt;
    }
    if (*value < 1)
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace qem::till::app
