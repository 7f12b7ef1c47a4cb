/*
 * Looks up the firm's clients and records by key in PermData, opening and closing the table on
 * each call. The one result held on to is the last client in FirmClientEntry: leave replaces it,
 * and accepted gives it back while the field still holds that number. A window asks accepted first
 * and falls back to leave, which does the lookup and tells the cashier.
 */
#include "till/accounts/debtors/firmclients.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"

#include <stdexcept>

namespace qem::till::accounts::debtors {

std::optional<FirmClient> findFirmClient(const std::string& number)
{
    namespace c = field::DebMAZUB;
    db::Table clients("PermData", "DebMAZUB");
    clients.open();
    std::optional<FirmClient> found;
    if (clients.findKey({number}))
        found = FirmClient{clients.fieldByName(c::accnum).asString(), clients.fieldByName(c::accname).asString(),
                           clients.fieldByName(c::tel).asString(), clients.fieldByName(c::Tagnumber).asString(),
                           clients.fieldByName(c::Contact).asString()};
    clients.close();
    return found;
}

std::string firmCashAccount() { return core::tillSettingsFile().read(settings::qempos::Ulmaq::CashAccount); }

double firmClientAccountNumber(const std::string& client)
{
    const auto number = domain::accounts::accountNumberOf(client);
    // Thrown inside a booking, this stops the commit, so writes made before it in the same
    // transaction do not stand.
    if (!number)
        throw std::runtime_error("The client number \"" + client +
                                 "\" is not a number; the account tables cannot hold it.");
    return *number;
}

std::optional<std::string> recordVatNumber(const std::string& record)
{
    db::Table records("PermData", "ZubRek");
    records.open();
    std::optional<std::string> vat;
    // A record on file without a driver text gives an empty string, which differs from nullopt for
    // a record not found.
    if (records.findKey({record}))
        vat = records.fieldByName(field::ZubRek::Driver).asString();
    records.close();
    return vat;
}

std::optional<FirmClient> FirmClientEntry::leave(const std::string& client)
{
    // Cleared before any check, so after a refused entry accepted has no earlier client to give
    // out.
    client_.reset();
    if (client.empty()) {
        prompter_.error(NoClientMessage);
        return std::nullopt;
    }
    client_ = findFirmClient(client);
    if (!client_)
        prompter_.error(InvalidClientMessage);
    return client_;
}

std::optional<FirmClient> FirmClientEntry::accepted(const std::string& client) const
{
    // The comparison is with the number as stored in the table; if the typed text differs from it
    // in any character, the caller has to look the client up again.
    if (client_ && client_->number == client)
        return client_;
    return std::nullopt;
}

}  // namespace qem::till::accounts::debtors
