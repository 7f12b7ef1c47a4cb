#pragma once
// The cash float: the change money that stays in the drawer from shift to shift, [Main] Float.

#include "platform/ui/prompter.h"

#include <string>
#include <string_view>

namespace qem::till::shift::cash {

class CashFloat {
public:
    static constexpr const char* NotAnAmount = "Please enter the float as an amount, such as 500.00.";

    // `prompter` must outlive it.
    explicit CashFloat(ui::Prompter& prompter) : prompter_(prompter) {}

    // lblCashFloat: the float now.
    static std::string oldFloatText();

    // OK: stores the text as typed when it is an amount of 0 or more; otherwise tells the cashier
    // and stores nothing. True when stored.
    bool BitBtn2Click(std::string_view text);

private:
    ui::Prompter& prompter_;
};

}  // namespace qem::till::shift::cash
