#pragma once
// What the tag identification shows on the main screen: the tag and account messages, the
// attendant's clock-in warning, the account panel, the pump message list and the sounds. The
// main screen implements it; tests record it.

#include <string>

namespace qem::till::accounts::tags {

// The account panel's labels as shown: lblAccNum, lblAccName, lblRegNum, lblBalance, lbllimit.
struct AccountPanelView {
    std::string AccNum;
    std::string AccName;
    std::string RegNum;
    std::string Balance;
    std::string Limit;
    friend bool operator==(const AccountPanelView&, const AccountPanelView&) = default;
};

class TagScreen {
public:
    virtual ~TagScreen() = default;
    // lblTag: which tag was not recognised.
    virtual void showTagMessage(const std::string& text) = 0;
    // lblSmartCard: why an account may not draw fuel.
    virtual void showAccountMessage(const std::string& text) = 0;
    // The flashing label: an attendant who must clock in first.
    virtual void showClockInWarning(const std::string& text) = 0;
    // pnlAccounts: its labels take `view`; it is shown or hidden.
    virtual void showAccountPanel(const AccountPanelView& view, bool visible) = 0;
    virtual void LogPumpMessage(int pump, const std::string& text) = 0;
    virtual void SignalSoundEvent(int event) = 0;
};

}  // namespace qem::till::accounts::tags
