#pragma once
// The firm's ring-off (TfrmRingOffUlmaq, "Ulmaq Ring Off Screen"): in the firm's mode every sale
// is rung off here, in cash, by card, by cheque or on the client's account. OK books the sale's
// lines into the shift's DebTrans and DebtRep and completes the sale in one transaction; the
// drawer, the Afrikaans tax invoice and its print follow.

#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/debtors/firmclients.h"
#include "till/core/payment/paytypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::accounts::debtors {

struct FirmRingFields {
    std::string client;        // edAccountNum
    std::string clientName;    // Label3
    std::string registration;  // Edit3
    std::string orderNumber;   // Edit4
    std::string odometer;      // Edit5
    std::string record;        // edrek
    std::string tendered;      // edtenderd
    int payType = 1;           // the grid's row: 1 cash, 2 card, 3 cheque, 4 account
};

class FirmRingOff {
public:
    static constexpr std::array<const char*, 4> Headings{"** Kontant Verkope ** ", "** Card Verkope **    ",
                                                         "** Tjek Verkope **    ", "** Rekening Verkope **"};

    // The desk must outlive this object.
    explicit FirmRingOff(AccountDesk& desk) : desk_(desk), client_(desk.prompter) {}

    void FormActivate();
    // The sale total as edoutstanding shows it.
    std::string outstanding() const;
    // Card, cheque and account take the outstanding amount as tendered, with no change, which
    // the main screen's change label then shows.
    static bool tenderIsTheTotal(int payType) { return payType >= 2; }
    void tenderTaken() { desk_.sale.changeLabel = "0"; }

    // "+" alone in the client field stands for the firm's cash account.
    static std::optional<std::string> clientShortcut(const std::string& typed);
    // Leaving the client field: the client, or nothing (told) when the field is empty or the
    // client is not on file; the focus then returns.
    std::optional<FirmClient> edAccountNumExit(const std::string& client);
    // Enter in an empty record field searches the client's records, but not for the cash account.
    static bool recordSearchWanted(const std::string& client, const std::string& record);
    // A key in the record field forgets the client's VAT number; a record chosen brings it.
    void recordTyped();
    void recordChosen(const std::string& record);

    // "+" alone in the tendered field: the outstanding amount.
    std::optional<std::string> tenderedShortcut(const std::string& typed) const;
    // Enter in the tendered field: the change as the window shows it, or nothing (told, the
    // field emptied) when it is less than the total.
    std::optional<std::string> edtenderdEnter(const std::string& tendered);
    // Leaving the tendered field empty: false (told).
    bool tenderedMayBeLeft(const std::string& tendered);

    // OK: true when the sale was booked and completed.
    bool BitBtn1Click(const FirmRingFields& fields);

private:
    AccountDesk& desk_;
    FirmClientEntry client_;
};

}  // namespace qem::till::accounts::debtors
