#pragma once
// What a pump driver reaches of the rest of the till besides the posting and the screen: one set
// of links for every maker. The till ties them to its tag matching, account panel and pump
// tiles; an unset link does nothing (the stack count falls back to the last count taken).

#include "till/forecourt/pacing/task.h"

#include <functional>
#include <string>

namespace qem::till::forecourt::driverkit {

// Which totaliser test raised a variance: the fix panel offers the matching fix.
enum class ToteFix { OnCall, OnInit };

struct DriverLinks {
    // Tag matching: reads and checks the pump's tag (a wait on a reader's line); true when the
    // pump may be authorised.
    std::function<pacing::Task<bool>(int pump)> ReadPumpTag;
    // A tag the driver read over its own loop, identified as the main screen does; true when the
    // pump may be authorised for it.
    std::function<bool(int pump, const std::string& tag)> AssignPumpTag;
    // The extra read of an "IMDScan" pump's reader after its call; its tag is not used.
    std::function<void(int pump)> ReadImdTag;

    // The account line of the pump: account number, name and registration, shown or hidden.
    std::function<void(int pump, const std::string& account, const std::string& name, const std::string& registration,
                       bool show)>
        ShowAccountCredit;

    // The pump's unpaid sales counted afresh from the stack.
    std::function<int(int pump)> GetCurrentStack;

    // The tile's pre-pay caption: "PrePay" with the amount, or "NoPay".
    std::function<void(const std::string& kind, int pump, const std::string& text)> ShowPrePay;
    // The tile's error: a pump's own error code.
    std::function<void(int pump, int code)> ShowPumpErrorCode;
    // The tile's notice of why the till does not serve the pump as asked ("Bad Amount!"), shown
    // until the pump's state changes.
    std::function<void(int pump, const std::string& notice)> ShowPumpNotice;
    // The main screen's totaliser fix panel, with the button of the test that failed.
    std::function<void(ToteFix kind)> ShowToteFixPanel;
};

}  // namespace qem::till::forecourt::driverkit
