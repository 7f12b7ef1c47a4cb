#pragma once
// Who a tag read at a pump belongs to, and whether the pump may be authorised for it: the
// enrolment windows are served first, then the tag is looked up as an attendant's, an account's
// and a vehicle's, and an account's standing is checked (suspension, credit limit, or the
// cashier's authorisation). The account panel of the main screen belongs here too. Main thread.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"
#include "platform/log/errorlogwriter.h"
#include "platform/text/currency.h"
#include "till/accounts/cashierauth.h"
#include "till/accounts/tagenrolment.h"
#include "till/accounts/tags/tagscreen.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/posting/currentpumpsale.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <string>

namespace qem::till::accounts::tags {

struct TagIdentificationServices {
    // TaggingEnabled, DepoTagging, CashierAuthRequired, ClockInEnabled, DebugTokheim3.
    const core::settings::TillSettings& settings;
    forecourt::PumpStates& pumps;
    TagEnrolment& enrolment;
    DebtorAuthorisation& waiting;  // the account put before the cashier (F9)
    TagScreen& screen;
    // The sale being posted, which carries the attendant and account to the cashier's window;
    // nothing before the forecourt's host exists.
    std::function<forecourt::posting::CurrentPumpSale*()> currentPumpSale;
    log::ErrorLogWriter writeErrorLog;
};

class TagIdentification {
public:
    // Everything in `services` must outlive the object.
    explicit TagIdentification(TagIdentificationServices services);

    // TMainScreen.AssignPumpTag: true when the pump may be authorised for the tag. Failures
    // give false; a tag table that cannot be read refuses the tag, says so on lblTag and in
    // Error.Log (once per pump until a tag is checked again).
    bool AssignPumpTag(int pump, const std::string& tag);

    // TMainScreen.ShowAccountCredit: the account panel with `AccountBalance` and `AccountLimit`;
    // an empty account number hides it.
    void ShowAccountCredit(int pump, const std::string& accNum, const std::string& accName,
                           const std::string& registration, bool show);

    // The pump shows Idle again: its account is no longer before the cashier, and the panel no
    // longer shows it.
    void pumpIdle(int pump);

    // The result of the last identification, until the next one.
    text::Currency AccountBalance;
    text::Currency AccountLimit;
    bool TagNotOnSystem = false;
    bool DebtorFound = false;
    bool VehicleFound = false;
    bool AccountPanelShown = false;

private:
    // An account's or a vehicle's row whose tag matched.
    struct AccountMatch {
        double number = 0;
        std::string AccNum;  // the number as text
        std::string AccName;
        std::string VechReg;  // empty for an account's own tag
        std::string Fleetnum;
    };

    bool identify(int pump, const std::string& tag);
    bool IdentifyAttendant(int pump, const std::string& tag);
    bool IdentifyDebtor(int pump, const std::string& tag);
    bool IdentifyVehicle(int pump, const std::string& tag);
    // The cashier's authorisation or the credit limit decides, for an account already on the pump.
    bool accountMayDraw(int pump, const AccountMatch& match);
    // The account found for the tag may not draw: nothing is left on the pump to post to it.
    void dropAccount(int pump);
    void afterIdentification(int pump, const std::string& tag, bool ok);
    forecourt::posting::CurrentPumpSale* sale() const;

    TagIdentificationServices services_;
    int panelPump_ = 0;  // the pump whose account the panel shows
    domain::pumpfile::OneBasedArray<bool, domain::pumpfile::MaxPumps> uncheckedLogged_{};
};

// "Account Nu : <number>  Account Suspended Credit Limit = <limit>  Account Balance = <balance>".
std::string suspensionText(const std::string& accNum, text::Currency limit, text::Currency balance);

}  // namespace qem::till::accounts::tags
