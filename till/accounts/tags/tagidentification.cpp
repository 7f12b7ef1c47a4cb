/*
 * Works out who a tag read at a pump belongs to and whether the pump may sell on it. AssignPumpTag
 * is the entry: identify offers the tag to enrolment, then searches attendants, accounts and
 * vehicles, stopping at the first that authorises the pump, and afterIdentification settles the
 * message. The searches record what they find in the pump's state and its pump file.
 * AccountBalance and AccountLimit must be set before accountMayDraw or ShowAccountCredit runs,
 * since both read them from the object. pumpIdle clears what a waiting account leaves behind.
 */
#include "till/accounts/tags/tagidentification.h"

#include "domain/accounts/debtoraccount.h"
#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/moneyfield.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "till/accounts/debtors/accountview.h"
#include "till/devices/soundeventcodes.h"
#include "till/forecourt/tagnumber.h"

#include <exception>
#include <optional>
#include <utility>

namespace qem::till::accounts::tags {

namespace {

namespace k = domain::pumpfile::pumpkeys;

const std::string ClockInWarning = "Attendant not Clocked-In";
const std::string VehicleTagAttendant = "Vechile tag";

std::string leading(const std::string& text, std::size_t length) { return text.substr(0, length); }

std::string panelAmount(text::Currency amount)
{
    return text::RegionalSettings::current().currencySymbol + " " + debtors::amountText(amount);
}

// Rows are taken in the table's order (its key ascending) and a later one overrides an earlier
// one: of the rows whose tag is exactly `tag` (and that `eligible` lets through) the one with the
// highest key counts. The rows are not sorted by the database: a tag has one row or a few.
template <class Read, class Eligible, class Key>
auto lastRowOfTag(const char* sql, const std::string& tag, Read read, Eligible eligible, Key key)
    -> std::optional<decltype(read(std::declval<db::Query&>()))>
{
    db::Query rows("PermData", sql);
    rows.setParam(1, db::Value::text(tag));
    rows.open();
    std::optional<decltype(read(rows))> found;
    for (; !rows.eof(); rows.next()) {
        if (!eligible(rows))
            continue;
        auto row = read(rows);
        // With accounts 12, 40 and 7 on one tag, 40 is kept; if eligible rejects 40, 12 is. The
        // comparison is strict, so of equal keys the row met first stays.
        if (!found || key(*found) < key(row))
            found = std::move(row);
    }
    return found;
}

}  // namespace

std::string suspensionText(const std::string& accNum, text::Currency limit, text::Currency balance)
{
    return "Account Nu : " + accNum + "  Account Suspended " + "Credit Limit = " + currToStr(limit) +
           "  Account Balance = " + currToStr(balance);
}

TagIdentification::TagIdentification(TagIdentificationServices services) : services_(std::move(services)) {}

// Null when no supplier is set or it returns none, so callers must test the pointer.
forecourt::posting::CurrentPumpSale* TagIdentification::sale() const
{
    return services_.currentPumpSale ? services_.currentPumpSale() : nullptr;
}

bool TagIdentification::AssignPumpTag(int pump, const std::string& tag)
{
    // The pump number indexes services_.pumps and uncheckedLogged_ further down, so it is refused
    // before either is touched.
    if (pump < 1 || pump > static_cast<int>(domain::pumpfile::MaxPumps))
        return false;
    if (services_.settings.DebugTokheim3)
        services_.screen.LogPumpMessage(pump, " Tag Nu : " + forecourt::maskedTag(tag));
    bool ok = false;
    try {
        ok = identify(pump, tag);
        // A look-up that ran through without throwing, found or not, lets the next failure on this
        // pump be logged again.
        uncheckedLogged_[pump] = false;
    } catch (const std::exception& failure) {
        // A table that cannot be read may hold the tag: it is refused, never taken as nobody's.
        ok = false;
        // Keeps afterIdentification from reporting a tag that could not be checked as not on the
        // system.
        TagNotOnSystem = false;
        services_.screen.showTagMessage(forecourt::maskedTag(tag) + " cannot be checked");
        // exchange sets the flag and yields its old value, so ten failing reads in a row at pump 3
        // write one log entry. It stands first so that the flag is set even when there is no log
        // writer.
        if (!std::exchange(uncheckedLogged_[pump], true) && services_.writeErrorLog)
            services_.writeErrorLog("Unable to Auth Tag  Pump Nu : " + std::to_string(pump) + " - " + failure.what());
    }
    afterIdentification(pump, tag, ok);
    return ok;
}

bool TagIdentification::identify(int pump, const std::string& tag)
{
    // TagNotOnSystem is not set here, so an empty read brings up no message.
    if (tag.empty())
        return false;
    const EnrolmentOffer enrolled = services_.enrolment.offer(pump, tag);
    if (enrolled.taken)
        services_.screen.LogPumpMessage(pump, forecourt::maskedTag(tag));

    forecourt::PumpState& state = services_.pumps[pump];
    // Runs even after enrolment has used the read up: the pump still gets its attendant, and only
    // the authorisation is withheld below.
    bool ok = IdentifyAttendant(pump, tag);
    // After a failed look-up PumpAttendant still holds what it held before, and the sale takes
    // that.
    if (forecourt::posting::CurrentPumpSale* current = sale())
        current->Attendant = state.PumpAttendant;
    if (ok)
        services_.screen.showAccountMessage("");
    else
        TagNotOnSystem = true;

    // A read that ended an account or vehicle enrolment authorises nothing.
    if (enrolled.authorisesNothing)
        return false;
    const core::settings::TillSettings& settings = services_.settings;
    // An attendant's tag already settles the read, and with account tagging off or depot tagging
    // on the attendant's result is final.
    if (!settings.TaggingEnabled || settings.DepoTagging || ok)
        return ok;

    ok = IdentifyDebtor(pump, tag);
    // DebtorFound, not ok, decides the sound: an account still waiting for the cashier is
    // announced although the pump is not yet authorised, while a dropped one is silent.
    if (DebtorFound)
        services_.screen.SignalSoundEvent(devices::DoDebtor);
    if (ok)
        return ok;

    ok = IdentifyVehicle(pump, tag);
    if (VehicleFound) {
        services_.screen.SignalSoundEvent(devices::DoDebtor);
        forecourt::posting::CurrentPumpSale* current = sale();
        // Put in only where the sale has no attendant, so a name already there is not overwritten.
        if (current && current->Attendant.empty())
            current->Attendant = VehicleTagAttendant;
    }
    return ok;
}

void TagIdentification::afterIdentification(int pump, const std::string& tag, bool ok)
{
    if (TagNotOnSystem && tag != " ")
        services_.screen.showTagMessage(forecourt::maskedTag(tag) + " NOT on system");
    // While an account waits for the cashier, ok is false but PumpAccountOK is true, and a message
    // shown just above must go again.
    if (ok || services_.pumps[pump].PumpAccountOK)
        services_.screen.showTagMessage("");
    TagNotOnSystem = false;
}

bool TagIdentification::IdentifyAttendant(int pump, const std::string& tag)
{
    namespace a = field::Attend;
    services_.screen.showTagMessage("");
    std::string name;
    {
        db::Table attend("PermData", "Attend");
        attend.setIndexName("TagNum");
        attend.open();
        // The first row of the tag in the index decides.
        if (!attend.findKey({db::Value::text(tag)}) || !attend.fieldByName(a::Status).asBoolean())
            return false;
        if (services_.settings.ClockInEnabled && !attend.fieldByName(a::LogOk).asBoolean()) {
            services_.screen.showClockInWarning(ClockInWarning);
            return false;
        }
        name = attend.fieldByName(a::AttendantName).asString();
    }
    services_.pumps[pump].PumpAttendant = leading(name, domain::pumpfile::PumpAttendantLength);
    domain::pumpfile::PumpFile(pump).write(k::Attendant, name);
    return true;
}

bool TagIdentification::IdentifyDebtor(int pump, const std::string& tag)
{
    namespace dm = field::DebtMast;
    // Cleared before the search, so that a tag without an account does not leave the previous
    // tag's figures behind.
    AccountBalance = AccountLimit = text::Currency();
    DebtorFound = false;
    struct Account {
        AccountMatch match;
        text::Currency balance;
        text::Currency limit;
    };
    // Disabled accounts are passed over rather than refused, so an enabled one with a lower number
    // can still be the match. The balance is the sum of both running totals: 300 and 50 give 350.
    const auto account = lastRowOfTag(
        "select AccNum, AccName, Disable, RunningTotalFC, RunningTotalBO, AccLimit from DebtMast where TagNumber = ?",
        tag,
        [](db::Query& row) {
            const double number = row.fieldByName(dm::AccNum).asFloat();
            return Account{{number, domain::accounts::accountNumberText(number),
                            row.fieldByName(dm::AccName).asString(), {}, {}},
                           db::moneyOf(row.fieldByName(dm::RunningTotalFC)) +
                               db::moneyOf(row.fieldByName(dm::RunningTotalBO)),
                           db::moneyOf(row.fieldByName(dm::AccLimit))};
        },
        [](db::Query& row) { return !row.fieldByName(dm::Disable).asBoolean(); },
        [](const Account& row) { return row.match.number; });
    if (!account)
        return false;

    forecourt::PumpState& state = services_.pumps[pump];
    services_.waiting.CashierAuthPump = pump;
    state.PumpAccNum = leading(account->match.AccNum, domain::pumpfile::PumpAccNumLength);
    state.PumpAccName = leading(account->match.AccName, domain::pumpfile::PumpAccNameLength);
    state.PumpDebtor = true;
    DebtorFound = true;
    AccountBalance = account->balance;
    AccountLimit = account->limit;
    // The state, balance and limit must be filled by now because accountMayDraw works from them.
    // It may call dropAccount, which clears DebtorFound; the test below then keeps a dropped
    // account from being written back to the pump file.
    const bool ok = accountMayDraw(pump, account->match);
    // One write for the account that stays on the pump. The attendant the cashier chose stays for
    // the posting, which reads it from the file.
    if (DebtorFound)
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                 .set(k::AccNum, state.PumpAccNum)
                                 .set(k::AccName, state.PumpAccName)
                                 .set(k::Debtor, true)
                                 .set(k::Attendant, state.PumpAttendant)
                                 .set(k::VechNum, state.PumpVechNum));
    return ok;
}

bool TagIdentification::IdentifyVehicle(int pump, const std::string& tag)
{
    namespace dv = field::DebtVech;
    AccountBalance = AccountLimit = text::Currency();
    VehicleFound = false;
    // The key is the registration compared as text, so REG9 ranks above REG10.
    const auto vehicle = lastRowOfTag(
        "select AccNum, AccName, VechReg, FleetNum from DebtVech where TagNumber = ?", tag,
        [](db::Query& row) {
            const double number = row.fieldByName(dv::AccNum).asFloat();
            return AccountMatch{number, domain::accounts::accountNumberText(number),
                                row.fieldByName(dv::AccName).asString(), row.fieldByName(dv::VechReg).asString(),
                                row.fieldByName(dv::FleetNum).asString()};
        },
        [](db::Query&) { return true; }, [](const AccountMatch& row) { return row.VechReg; });
    if (!vehicle)
        return false;

    forecourt::PumpState& state = services_.pumps[pump];
    state.PumpAccNum = leading(vehicle->AccNum, domain::pumpfile::PumpAccNumLength);
    state.PumpAccName = leading(vehicle->AccName, domain::pumpfile::PumpAccNameLength);
    state.PumpVechNum = leading(vehicle->VechReg, domain::pumpfile::PumpVechNumLength);
    state.PumpDebtor = true;
    services_.waiting.CashierAuthPump = pump;
    VehicleFound = true;

    // The vehicle query brings no balance or limit; they are loaded by the account's number and
    // must be in place before accountMayDraw.
    const domain::accounts::AccountStatus status = domain::accounts::LoadAccountStatus(vehicle->number);
    AccountBalance = status.AccountBalance;
    AccountLimit = status.AccountLimit;
    if (status.disabled) {
        // A suspended or missing account: nothing may post to it from this pump.
        dropAccount(pump);
        return false;
    }
    const bool ok = accountMayDraw(pump, *vehicle);
    // One write for the vehicle that stays on the pump.
    if (VehicleFound)
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                 .set(k::VechNum, state.PumpVechNum)
                                 .set(k::FleetNum, vehicle->Fleetnum)
                                 .set(k::Debtor, true)
                                 .set(k::AccNum, state.PumpAccNum)
                                 .set(k::AccName, state.PumpAccName));
    return ok;
}

bool TagIdentification::accountMayDraw(int pump, const AccountMatch& match)
{
    forecourt::PumpState& state = services_.pumps[pump];
    if (services_.settings.CashierAuthRequired) {
        // PumpAccountOK marks this pump's account as already presented, so repeated reads of the
        // tag do not present it again until pumpIdle resets the flag.
        if (!state.PumpAccountOK) {
            ShowAccountCredit(pump, state.PumpAccNum, match.AccName, match.VechReg, true);
            state.PumpAccountOK = true;
            // identify set this when no attendant had the tag; an account has been found since, so
            // it is withdrawn.
            TagNotOnSystem = false;
        }
        // Until the cashier has authorised, the pump keeps calling.
        if (!state.PumpCashierAuth)
            return false;
        if (const forecourt::posting::CurrentPumpSale* current = sale())
            state.PumpAttendant = leading(current->Attendant, domain::pumpfile::PumpAttendantLength);
        // An authorisation is used up by one read; the next one needs the cashier again.
        state.PumpCashierAuth = false;
        return true;
    }
    bool ok = true;
    if (domain::accounts::atCreditLimit(AccountBalance, AccountLimit)) {
        services_.screen.showAccountMessage(suspensionText(match.AccNum, AccountLimit, AccountBalance));
        dropAccount(pump);
        ok = false;
    } else {
        services_.screen.showAccountMessage("");
    }
    // An account sale has no attendant.
    state.PumpAttendant.clear();
    return ok;
}

void TagIdentification::dropAccount(int pump)
{
    forecourt::PumpState& state = services_.pumps[pump];
    domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                             .set(k::AccNum, "")
                             .set(k::AccName, "")
                             .set(k::VechNum, "")
                             .set(k::FleetNum, "")
                             .set(k::Debtor, false));
    state.PumpDebtor = false;
    state.PumpAccNum.clear();
    state.PumpAccName.clear();
    state.PumpVechNum.clear();
    // Both flags are cleared whichever search called, so the caller does not write the account
    // back and identify does not sound for it.
    DebtorFound = false;
    VehicleFound = false;
}

// Shows or hides the account panel and copies the same account details to the current sale. An
// empty accNum means hide, and pumpIdle passes empty texts throughout, which also takes the
// account off the sale.
void TagIdentification::ShowAccountCredit(int pump, const std::string& accNum, const std::string& accName,
                                          const std::string& registration, bool show)
{
    // Hiding after one pump's sale leaves another pump's account on the panel.
    if (accNum.empty() && AccountPanelShown && panelPump_ != pump)
        return;
    // A limit above zero overrules the caller's show: the panel appears when atCreditLimit says
    // no, and the suspension text when it says yes. With a limit of zero, show stands as passed.
    if (AccountLimit > text::Currency()) {
        show = !domain::accounts::atCreditLimit(AccountBalance, AccountLimit);
        services_.screen.showAccountMessage(show ? "" : suspensionText(accNum, AccountLimit, AccountBalance));
    }
    if (accNum.empty()) {
        show = false;
        services_.screen.showAccountMessage("");
    }
    AccountPanelShown = show;
    // Zero stands for no pump, since AssignPumpTag takes numbers from 1.
    panelPump_ = show ? pump : 0;
    if (show)
        services_.waiting.DebtorAuthPending = true;
    if (forecourt::posting::CurrentPumpSale* current = sale()) {
        current->AccNum = accNum;
        current->AccName = accName;
        current->VechNum = registration;
    }
    services_.screen.showAccountPanel({accNum, accName, registration, panelAmount(AccountBalance), panelAmount(AccountLimit)},
                                      show);
}

void TagIdentification::pumpIdle(int pump)
{
    forecourt::PumpState& state = services_.pumps[pump];
    state.PumpAccountOK = false;
    state.PumpCashierAuth = false;
    // Another pump's wait is left alone: if pump 3 waits for the cashier and pump 5 goes idle,
    // DebtorAuthPending stays set.
    if (services_.waiting.CashierAuthPump == pump) {
        services_.waiting.CashierAuthPump = 0;
        services_.waiting.DebtorAuthPending = false;
    }
    if (AccountPanelShown && panelPump_ == pump)
        ShowAccountCredit(pump, "", "", "", false);
}

}  // namespace qem::till::accounts::tags
