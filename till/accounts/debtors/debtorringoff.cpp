/*
 * Rings an open sale off to a debtor account. The account lookup and the choice of vehicle set the
 * state that OK relies on: the account found and the two forced-order flags. BitBtn2Click checks
 * that state, copies the window's fields into the sale's receipt record and hands a
 * DebtorSaleBooking to the payment's completion, where book reads the account anew, charges the
 * lines and books them. When the completion is refused the receipt record goes back to what it
 * was; the debtor slips print only after it has succeeded.
 */
#include "till/accounts/debtors/debtorringoff.h"

#include "domain/accounts/accountwriters.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/accounts/debtors/accountsalelines.h"
#include "till/accounts/debtors/slipcopies.h"
#include "till/core/tillsettingsfile.h"

#include <stdexcept>

namespace qem::till::accounts::debtors {

namespace {

using domain::accounts::DebtorAccount;

// A copy of the vehicle's fields used here, so the table can be closed before they are read.
struct VehicleRow {
    std::string registration;
    double accNum = 0;
    std::string accName;
    std::string driver;
    std::string monthOpen;
    std::string lastRunning;
    bool forceOrder = false;
};

// The registration is the key searched for; the result is empty when no vehicle has it.
std::optional<VehicleRow> findVehicle(const std::string& registration)
{
    namespace v = field::DebtVech;
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    std::optional<VehicleRow> found;
    if (vehicles.findKey({registration}))
        found = VehicleRow{vehicles.fieldByName(v::VechReg).asString(), vehicles.fieldByName(v::AccNum).asFloat(),
                           vehicles.fieldByName(v::AccName).asString(),  vehicles.fieldByName(v::Driver).asString(),
                           vehicles.fieldByName(v::StardOd).asString(),  vehicles.fieldByName(v::runningodfc).asString(),
                           vehicles.fieldByName(v::ForceOrder).asBoolean()};
    vehicles.close();
    return found;
}

// The last row of the table whose TagNumber is the card.
template <typename Read>
std::optional<CardMatch> lastWithCard(std::string_view table, db::FieldName tagField, const std::string& card, Read read)
{
    db::Table rows("PermData", table);
    rows.open();
    std::optional<CardMatch> match;
    // The loop runs to the end without an early exit, because a later row with the same card
    // replaces the earlier match.
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName(tagField).asString() == card)
            match = read(rows);
    rows.close();
    return match;
}

// The account side of a debtor sale, booked inside the sale's completion.
class DebtorSaleBooking final : public core::sale::SaleBooking {
public:
    // The sale is held by reference and must outlive the booking; the header and tender are its
    // own copies.
    DebtorSaleBooking(core::sale::OpenSale& sale, double accNum, domain::accounts::AccountSaleHeader header,
                      std::string tender)
        : sale_(sale), accNum_(accNum), header_(std::move(header)), tender_(std::move(tender))
    {
    }

    // The account is read again here instead of being taken from the window, so a change made
    // since the lookup counts. A missing or disabled account throws before the sale's lines are
    // touched or anything is written to the account.
    core::sale::BookedSale book(const std::vector<core::sale::SaleTempLine>& lines, core::sale::PrintReceipt& receipt,
                          core::sale::ReceiptTexts& texts) override
    {
        const auto account = domain::accounts::findDebtorAccount(accNum_);
        if (!account)
            throw domain::accounts::AccountMissing(accNum_);
        if (account->Disable)
            throw std::runtime_error(DebtorRingOff::DisabledMessage);
        sale_.setFuelLinesAttendant(header_.attendant);
        domain::accounts::AccountSaleHeader header = header_;
        const auto vehicle = header.registration.empty() ? std::nullopt : findVehicle(header.registration);
        // The vehicle's last reading has to be fetched before bookDebtorSale, since the booking
        // moves the odometer on. A sale without a registration, or with one not on file, gets "0".
        header.previousOdometer = vehicle ? vehicle->lastRunning : "0";
        // Invoice, date and time are taken from the receipt, so the account's rows and the printed
        // receipt carry the same ones.
        header.invoice = receipt.Invoice;
        header.date = receipt.SaleDate;
        header.time = receipt.SaleTime;
        const auto charged = domain::accounts::chargeSaleLines(*account, domain::accounts::readFuelGrades(),
                                                                 accountSaleLinesOf(lines));
        // This account flag decides whether the customer pays at the till. If so, the tender goes
        // along with the booking; otherwise none is passed and the sale keeps the receipt's own
        // pay type.
        const bool paysAtTill = account->AllowPriceGroups;
        const auto totals = domain::accounts::bookDebtorSale(*account, header, charged,
                                                             paysAtTill ? std::optional(tender_) : std::nullopt);

        // The receipt takes its figures from the totals just booked, so it cannot differ from the
        // account's rows.
        receipt.AccName = account->AccName;
        receipt.AllowPriceGroups = paysAtTill;
        receipt.VatNum = account->PosAdress3;
        receipt.PumpTotal = totals.pumpTotal;
        receipt.DiscountedPumpTotal = totals.discountedPumpTotal;
        receipt.SundryTotal = totals.sundryTotal;
        receipt.PplDiscount = totals.pplDiscount;
        receipt.Litres = totals.litres;
        receipt.AllowDiscount = totals.discountAllowed;
        texts.ReceiptAccNum = domain::accounts::accountNumberText(account->AccNum);
        texts.ReceiptAccName = account->AccName;
        // The amount handed back is what the account was charged, which a discount can make
        // different from the sale's running total. The debtor closing is used only when a discount
        // was allowed; other sales close like an ordinary one.
        return {paysAtTill ? tender_ : receipt.PayType, totals.charged,
                {totals.discountAllowed ? core::sale::ReceiptClosing::Debtor : core::sale::ReceiptClosing::Sale, true}};
    }

private:
    core::sale::OpenSale& sale_;
    double accNum_;
    domain::accounts::AccountSaleHeader header_;
    std::string tender_;
};

}  // namespace

DebtorRingOff::DebtorRingOff(AccountDesk& desk) : desk_(desk) {}

void DebtorRingOff::notOnFile()
{
    desk_.errorSound();
    desk_.prompter.error(NotOnFileMessage);
}

// account_ and shown_ change together, and both are emptied when the number is not on file. A
// disabled account is still kept and shown; the result tells the caller, and book refuses it
// again.
DebtorRingOff::Lookup DebtorRingOff::lookUp(double accNum)
{
    account_ = domain::accounts::findDebtorAccount(accNum);
    if (!account_) {
        shown_.reset();
        notOnFile();
        return Lookup::NotOnFile;
    }
    shown_ = shownAccountOf(*account_);
    if (account_->Disable) {
        desk_.prompter.error(DisabledMessage);
        return Lookup::Disabled;
    }
    accountForceOrder_ = account_->ForceOrder;
    return Lookup::Found;
}

// An empty field is no failure: the result is empty and nothing is told. Text that is no number is
// treated as an account not on file.
std::optional<DebtorRingOff::Lookup> DebtorRingOff::FormActivate(const std::string& accountNumber)
{
    if (accountNumber.empty())
        return std::nullopt;
    const auto number = domain::accounts::accountNumberOf(accountNumber);
    if (!number) {
        notOnFile();
        return Lookup::NotOnFile;
    }
    return lookUp(*number);
}

DebtorRingOff::Lookup DebtorRingOff::edAccountNumEnter(const std::string& text)
{
    const auto number = domain::accounts::accountNumberOf(text);
    if (!number) {
        desk_.prompter.error(NotANumberMessage);
        // The account found before is dropped, so its balances do not stay on show beside a number
        // that was refused.
        account_.reset();
        shown_.reset();
        notOnFile();
        return Lookup::NotOnFile;
    }
    return lookUp(*number);
}

bool DebtorRingOff::edAccountNumExit(const std::string& text)
{
    const auto number = domain::accounts::accountNumberOf(text);
    const domain::accounts::AccountStatus status = domain::accounts::LoadAccountStatus(number.value_or(-1));
    // The limit only warns; it does not stop the ring-off. A disabled account gets no such
    // warning, since lookUp tells of it instead.
    if (!status.disabled && domain::accounts::atCreditLimit(status.AccountBalance, status.AccountLimit)) {
        desk_.errorSound();
        desk_.prompter.warning("Account Nu : " + text + ".  Account Over Crdit Limit. " + "Credit Limit := " +
                               fixedAmount(status.AccountLimit) + "  Account Balance  : = " +
                               fixedAmount(status.AccountBalance));
    }
    return status.AccountAllowPriceGroups;
}

// Text that is no number answers false without reading any account.
bool DebtorRingOff::accountPaysAtTill(const std::string& text)
{
    const auto number = domain::accounts::accountNumberOf(text);
    return number && domain::accounts::LoadAccountStatus(*number).AccountAllowPriceGroups;
}

std::optional<CardMatch> DebtorRingOff::edcardExit(const std::string& card)
{
    std::optional<CardMatch> match;
    // An empty card is not searched for, because it would match a row whose tag is blank. It ends
    // in the same message as an unknown card.
    if (!card.empty()) {
        namespace v = field::DebtVech;
        namespace m = field::DebtMast;
        match = lastWithCard("DebtVech", v::TagNumber, card, [](db::Table& row) {
            return CardMatch{domain::accounts::accountNumberText(row.fieldByName(v::AccNum).asFloat()),
                             row.fieldByName(v::AccName).asString(), row.fieldByName(v::VechReg).asString(),
                             row.fieldByName(v::Driver).asString()};
        });
        // Accounts are searched only when no vehicle has the card, so a card held by both gives
        // the vehicle. A match on an account leaves the registration and driver empty.
        if (!match)
            match = lastWithCard("DebtMast", m::TagNumber, card, [](db::Table& row) {
                return CardMatch{domain::accounts::accountNumberText(row.fieldByName(m::AccNum).asFloat()),
                                 row.fieldByName(m::AccName).asString(), {}, {}};
            });
    }
    if (!match) {
        desk_.errorSound();
        desk_.prompter.error(SwipeAgainMessage);
    }
    return match;
}

bool DebtorRingOff::registrationMayBeLeft(const std::string& registration) const
{
    return !registration.empty() || !core::tillSettingsFile().read(settings::qempos::Main::ForceReg);
}

std::optional<VehicleOdometers> DebtorRingOff::ShowVehicleOdometers(const std::string& registration)
{
    // Reset first, so a registration not on file does not keep the reading of the vehicle before
    // it.
    previousOdometer_ = "0";
    const auto vehicle = findVehicle(registration);
    if (!vehicle)
        return std::nullopt;
    previousOdometer_ = vehicle->lastRunning;
    return VehicleOdometers{vehicle->monthOpen, vehicle->lastRunning, vehicle->driver};
}

void DebtorRingOff::LoadVehicleForceOrder(const std::string& registration)
{
    const auto vehicle = findVehicle(registration);
    // A registration not on file clears the flag, so the demand of an earlier vehicle does not
    // linger.
    VehicleForceOrder = vehicle && vehicle->forceOrder;
}

bool DebtorRingOff::orderNumberOwed(const std::string& orderNumber) const
{
    // Either flag is enough: the vehicle can demand an order number although its account does not,
    // and the other way round.
    return orderNumber.empty() && (VehicleForceOrder || accountForceOrder_);
}

bool DebtorRingOff::edOrderNumberExit(const std::string& orderNumber)
{
    if (!orderNumber.empty()) {
        VehicleForceOrder = false;
        accountForceOrder_ = false;
    }
    if (!orderNumberOwed(orderNumber))
        return true;
    desk_.prompter.information(OrderNumberMessage);
    return false;
}

bool DebtorRingOff::BitBtn2Click(const DebtorRingFields& fields)
{
    const auto number = domain::accounts::accountNumberOf(fields.accountNumber);
    // The lookup is repeated only when the field no longer names the account found. With account
    // 12 found and 15 now in the field, 15 is looked up here, so OK never books to 12.
    if (!number || !account_ || account_->AccNum != *number) {
        if (!number || lookUp(*number) != Lookup::Found)
            return false;
    }
    if (!registrationMayBeLeft(fields.registration)) {
        desk_.prompter.information(RegistrationMessage);
        return false;
    }
    if (orderNumberOwed(fields.orderNumber)) {
        desk_.prompter.information(OrderNumberMessage);
        return false;
    }
    core::sale::OpenSale& sale = desk_.sale;
    core::sale::PrintReceipt& r = sale.ReceiptData;
    // These copies must be taken before the first change below: the completion can still refuse
    // after the receipt record already names this account.
    const core::sale::PrintReceipt receiptBefore = r;
    const core::sale::ReceiptTexts textsBefore = sale.receiptTexts;
    r.DiscountedPumpTotal = r.SundryTotal = text::Currency{};
    r.AllowDiscount = false;
    r.Attendant = fields.attendant;
    r.AccNum = domain::accounts::accountNumberText(*number);
    r.AccName = account_->AccName;
    r.RegNum = fields.registration;
    r.OdoMeter = fields.odometer;
    r.OrderNum = fields.orderNumber;
    r.ForceOrder = account_->ForceOrder;
    r.Debtor = true;
    sale.receiptTexts.ReceiptDriver = fields.driver;
    sale.receiptTexts.ReceiptOdometer = fields.odometer;
    sale.receiptTexts.ReceiptRegistration = fields.registration;

    domain::accounts::AccountSaleHeader header;
    header.registration = fields.registration;
    header.odometer = fields.odometer;
    header.orderNum = fields.orderNumber;
    header.attendant = fields.attendant;
    // The callback is optional; without it the period held by the desk is used.
    header.period = desk_.GetActivePeriod ? desk_.GetActivePeriod() : desk_.TillActivePeriod;
    header.shift = desk_.settings.CurrentShift;
    // An empty tender becomes "Cash". It matters only for an account that pays at the till, as
    // book ignores the tender for the others.
    DebtorSaleBooking booking(sale, *number, header, fields.tender.empty() ? PaysAtTillTenders[0] : fields.tender);
    if (!desk_.payment.completeBooked(booking)) {
        // The sale stays open for another ring-off, which must not find this account in it.
        r = receiptBefore;
        sale.receiptTexts = textsBefore;
        return false;
    }
    // The setting is looked at only after the sale is complete, and the slips have no effect on
    // the result.
    if (core::tillSettingsFile().read(settings::qempos::Main::PrintDebtRing))
        printDebtorSlips();
    return true;
}

void DebtorRingOff::printDebtorSlips()
{
    // The print callback is optional; without it there are no slips and the sale counts as
    // completed all the same.
    if (!desk_.printLastReceipt)
        return;
    printCopies(readSlipCopies(), desk_.clock, [this] {
        try {
            desk_.printLastReceipt(true);
        } catch (const std::exception&) {
            // A slip that does not print leaves the booked sale as it is; the next copy is tried.
        }
    });
}

}  // namespace qem::till::accounts::debtors
