#pragma once
// The attendants' drops in auto-sale mode: each attendant's AutoAtt row holds what the posting
// booked to him (Sale) and what he handed in (Drop). A drop is read as money and added in one
// transaction; a negative drop (a correction) needs a supervisor who holds right Six, and is
// logged with that supervisor's name.

#include "platform/log/errorlog.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::core::autosale {

// The three boxes of the dialog, in fixed notation with the currency decimals.
struct AttendantBalance {
    std::string sales;
    std::string drops;
    std::string balance;
};

struct AutoAttDropServices {
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    // The supervisor check (TPasswordDlg1): the name of the person it accepted when he holds
    // right Six; nothing when it was cancelled or refused.
    std::function<std::optional<std::string>()> supervisorHoldingSix;
};

class AutoAttDrops {
public:
    explicit AutoAttDrops(AutoAttDropServices services) : services_(std::move(services)) {}

    // Every attendant's name in table order, each once.
    static std::vector<std::string> names();

    // TFrmAutoAttDrop.ShowAttendantBalance: the row whose name is exactly `name`; nothing when none is.
    static std::optional<AttendantBalance> ShowAttendantBalance(const std::string& name);

    enum class DropResult { Added, IncorrectAmount, NoAttendant, NotAllowed };
    // TFrmAutoAttDrop.AddDrop: "Incorrect Amount" for an amount that is 0 or not money. Engine
    // errors are thrown with nothing written.
    DropResult AddDrop(const std::string& name, const std::string& amountText);

private:
    AutoAttDropServices services_;
};

}  // namespace qem::till::core::autosale
