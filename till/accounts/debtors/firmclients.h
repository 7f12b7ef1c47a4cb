#pragma once
// The firm's clients and their records, as its import leaves them in PermData DebMAZUB and
// ZubRek; the till only reads them. Sales paid in cash, by card or by cheque go to the firm's
// cash account, a setting of the firm's mode ([Ulmaq] CashAccount).

#include "platform/ui/prompter.h"

#include <optional>
#include <string>

namespace qem::till::accounts::debtors {

struct FirmClient {
    std::string number;
    std::string name;
    std::string tel;
    std::string tagNumber;
    std::string contact;
};

// The client of that number (DebMAZUB accnum).
std::optional<FirmClient> findFirmClient(const std::string& number);

// [Ulmaq] CashAccount, read now.
std::string firmCashAccount();

// The client number as the account tables hold it (a number); throws std::runtime_error, with a
// message for the cashier, for a client number that is none.
double firmClientAccountNumber(const std::string& client);

// The client's VAT number of a record (ZubRek Driver); nothing when the record is not on file.
std::optional<std::string> recordVatNumber(const std::string& record);

// The client field of the firm's windows: left empty or with a client not on file, the cashier
// is told and the focus returns.
class FirmClientEntry {
public:
    static constexpr const char* NoClientMessage = "Please Supply Account Number !";
    static constexpr const char* InvalidClientMessage = "Account number is invalid ! ";

    explicit FirmClientEntry(ui::Prompter& prompter) : prompter_(prompter) {}

    std::optional<FirmClient> leave(const std::string& client);
    // The client last accepted, when it is still the one in the field.
    std::optional<FirmClient> accepted(const std::string& client) const;

private:
    ui::Prompter& prompter_;
    std::optional<FirmClient> client_;
};

}  // namespace qem::till::accounts::debtors
