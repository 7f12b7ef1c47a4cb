#pragma once
// The debtor ring-off's work (TfrmDebRing, "Debtor Ringoff"): it finds the account by number,
// card or tag, shows its balances, warns when it is at its credit limit, takes the vehicle, its
// odometer, the order number, the driver and the attendant, and on OK books the sale to the
// account and completes it in one transaction (the account's rows, running total and odometer, the
// shift's report row, the pay-type total, the receipt record and the sale lines), then writes
// the receipt, opens the drawer and prints the debtor slips. The window shows what this decides.

#include "domain/accounts/debtoraccount.h"
#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/debtors/accountview.h"

#include <optional>
#include <string>

namespace qem::till::accounts::debtors {

// What the window's fields hold.
struct DebtorRingFields {
    std::string accountNumber;  // edAccountNum
    std::string registration;   // edRegistration
    std::string odometer;       // edOdometer
    std::string orderNumber;    // edOrderNumber
    std::string driver;         // edDriver
    std::string attendant;      // edAttend
    // lst1, shown for an account that pays at the till: "Cash", "Card" or "Cheque".
    std::string tender;
};

// The vehicle's odometers, when its registration is on file.
struct VehicleOdometers {
    std::string monthOpen;  // lblmonthod
    std::string lastRunning;  // lbllastod
    std::string driver;
};

struct CardMatch {
    std::string accountNumber;
    std::string accountName;
    std::string registration;
    std::string driver;
};

class DebtorRingOff {
public:
    static constexpr const char* DisabledMessage = "Account is disabled ! Enable Account and try Again !";
    static constexpr const char* NotOnFileMessage = "The Account does not Exist. Please Try Again !";
    static constexpr const char* NotANumberMessage = "Not a valid Account Number";
    static constexpr const char* SwipeAgainMessage = "Please swipe card again";
    static constexpr const char* OrderNumberMessage = "Please enter order Number ! ";
    static constexpr const char* RegistrationMessage = "Please enter the vehicle's registration.";
    static constexpr const char* PaysAtTillTenders[] = {"Cash", "Card", "Cheque"};

    // The desk must outlive this object.
    explicit DebtorRingOff(AccountDesk& desk);

    enum class Lookup {
        NotOnFile,  // told; the field keeps the focus
        Disabled,   // told; the window closes
        Found,
    };

    // FormActivate with the account number the caller put in the field (empty: none).
    std::optional<Lookup> FormActivate(const std::string& accountNumber);
    // Enter in the account field with a number (an empty field opens the search first).
    Lookup edAccountNumEnter(const std::string& text);
    // Leaving the account field: the credit-limit warning, and whether the account pays at the
    // till (the tender list is then shown with "Cash").
    bool edAccountNumExit(const std::string& text);
    // Whether the account the caller handed in pays at the till, from its own record.
    static bool accountPaysAtTill(const std::string& text);
    // Leaving the card field (only with debtor cards): the vehicle, else the account, of the card.
    std::optional<CardMatch> edcardExit(const std::string& card);
    // Leaving the registration field: false when it may not be left empty ([Main] ForceReg).
    bool registrationMayBeLeft(const std::string& registration) const;
    std::optional<VehicleOdometers> ShowVehicleOdometers(const std::string& registration);
    // The vehicle chosen in the vehicle search, whose forced-order flag now holds.
    void LoadVehicleForceOrder(const std::string& registration);
    // Leaving the order-number field: false (told) while an order number is still owed.
    bool edOrderNumberExit(const std::string& orderNumber);

    // OK: true when the sale was booked and completed; the window then closes. A registration or an
    // order number still owed is asked for again.
    bool BitBtn2Click(const DebtorRingFields& fields);

    // The sale total, for the amount to book; whether swiped cards are in use.
    text::Currency saleTotal() const { return desk_.sale.totals.runningTotal; }
    bool cardsEnabled() const { return desk_.settings.DebtorCardsEnabled; }

    // The account last found, as shown.
    const std::optional<ShownAccount>& shown() const { return shown_; }
    const std::string& PreviousOdometer() const { return previousOdometer_; }

private:
    Lookup lookUp(double accNum);
    void notOnFile();
    bool orderNumberOwed(const std::string& orderNumber) const;
    void printDebtorSlips();

    AccountDesk& desk_;
    std::optional<domain::accounts::DebtorAccount> account_;
    std::optional<ShownAccount> shown_;
    bool accountForceOrder_ = false;
    bool VehicleForceOrder = false;
    std::string previousOdometer_ = "0";
};

}  // namespace qem::till::accounts::debtors
