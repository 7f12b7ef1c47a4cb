/*
 * Fills account tables with fixed demo rows and, for firm mode, writes the till's settings too.
 * Constant arrays and literals become DemoRow lists of field names and values, and appendRows
 * receives one list for each PermData table. Dependent rows refer to an account by number and
 * repeat its name, by lookup for debtors and by hand elsewhere. seedAccounts and seedFirmMode are
 * separate entries: neither calls the other. Balances are literals as well, and nothing here
 * derives them from the transactions.
 */
#include "testing/demo/demoaccounts.h"

#include "common/settings/qemposini.h"
#include "tables/fieldnames.h"
#include "testing/demo/rowwriter.h"

#include <optional>

namespace qem::testing::demo {

namespace {

// Amounts are text, handed to money() when the row is built. The rows of kDebtors are filled by
// position, so the order of members matters: two of the four flags at the end could be swapped
// without a compile error.
struct DemoDebtor {
    int number;
    const char* name;
    const char* opened;
    const char* deposit;
    const char* address;
    const char* thirtyDays;
    const char* limit;
    const char* forecourtTotal;
    const char* officeTotal;
    const char* vatNumber;
    bool allowDiscount;
    bool paysAtTill;
    bool disabled;
    bool forceOrder;
};

// Each account sets just one of the four flags, so each shows one case. The last sits exactly at
// its limit: 1500.00 on the forecourt and 500.00 in the office make 2000.
constexpr DemoDebtor kDebtors[] = {
    {kDemoDiscountAccount, "DEMO HAULAGE", "2024/01/15", "1000", "12 Depot Street", "1750", "20000", "1200.00",
     "3400.00", "4123456789", true, false, false, false},
    {kDemoPaysAtTillAccount, "GREEN TAXIS", "2025/07/01", "0", "PO Box 7", "0", "5000", "0.00", "0.00", "4987654321",
     false, true, false, false},
    {kDemoDisabledAccount, "OLD MINE SUPPLIES", "2023/05/02", "0", "1 Shaft Road", "250", "10000", "0.00", "250.00",
     "", false, false, true, false},
    {kDemoAtLimitAccount, "QUICK COURIERS", "2025/11/20", "0", "9 Parcel Lane", "0", "2000", "1500.00", "500.00",
     "4555000111", false, false, false, true},
};

struct DemoVehicle {
    const char* registration;
    int account;
    const char* driver;
    const char* monthOpen;
    const char* lastOdometer;
};

// CA 123-456 goes from 52100 at the month's opening to 53420, which is 1320; OM55MP has no driver
// and stands at 0 in both.
constexpr DemoVehicle kVehicles[] = {
    {"CA 123-456", kDemoDiscountAccount, "SAM MOKOENA", "52100", "53420"},
    {"RT001GP", kDemoDiscountAccount, "S NDLOVU", "184200", "186950"},
    {"RT002GP", kDemoDiscountAccount, "P JACOBS", "96010", "97400"},
    {"GF100NW", kDemoPaysAtTillAccount, "A BOTHA", "40500", "41230"},
    {"OM55MP", kDemoDisabledAccount, "", "0", "0"},
    {"QC7GP", kDemoAtLimitAccount, "T MOLOI", "12000", "13875"},
};

// Lets dependent rows repeat the debtor's name without a second copy of it in the source. A number
// missing from kDebtors gives an empty name, not an error.
const char* nameOf(int account)
{
    for (const DemoDebtor& d : kDebtors)
        if (d.number == account)
            return d.name;
    return "";
}

// Mixes the debtor's own values with fixed ones, such as the town and the zero 60 and 90 day
// amounts. Two members land in fields of another name: vatNumber in PosAdress3 and paysAtTill in
// AllowPriceGroups. Accounts without a discount get 0.00 for the three grades, not missing fields.
DemoRow debtorRow(const DemoDebtor& d)
{
    namespace f = field::DebtMast;
    return {
        {f::AccNum, db::Value::number(d.number)},
        {f::AccName, d.name},
        {f::OpenDate, d.opened},
        {f::Disable, d.disabled},
        {f::Deposit, money(d.deposit)},
        {f::PAdress1, d.address},
        {f::PAdress2, "Centretown"},
        {f::Pcode, "0001"},
        {f::PosAdress3, d.vatNumber},
        {f::Contact, "Accounts"},
        {f::Tel, "011 555 0200"},
        {f::Current, money("0")},
        {f::_30Days, money(d.thirtyDays)},
        {f::_60Days, money("0")},
        {f::_90Days, money("0")},
        {f::ForceOrder, d.forceOrder},
        {f::AccLimit, money(d.limit)},
        {f::RunningTotalFC, money(d.forecourtTotal)},
        {f::RunningTotalBO, money(d.officeTotal)},
        {f::AllowDiscount, d.allowDiscount},
        // Cents off a litre of the first three grades.
        {f::DiscountGrade1, money(d.allowDiscount ? "0.15" : "0.00")},
        {f::DiscountGrade2, money(d.allowDiscount ? "0.10" : "0.00")},
        {f::DiscountGrade3, money(d.allowDiscount ? "0.20" : "0.00")},
        {f::AllowPriceGroups, d.paysAtTill},
    };
}

// ForceOrder is decided here by account number, not read from the debtor's forceOrder. The two
// agree because only kDemoAtLimitAccount has it set in kDebtors, so a change to one needs the
// other.
DemoRow vehicleRow(const DemoVehicle& v)
{
    namespace f = field::DebtVech;
    return {
        {f::VechReg, v.registration},    {f::AccNum, db::Value::number(v.account)},
        {f::AccName, nameOf(v.account)}, {f::ForceOrder, v.account == kDemoAtLimitAccount},
        {f::Driver, v.driver},           {f::StardOd, v.monthOpen},
        {f::RunningOd, v.lastOdometer},  {f::runningodfc, v.lastOdometer},
    };
}

// Transactions of the demo's active period 1: an invoice carries Receipt, a payment Payment.
DemoRow transactionRow(int account, const char* registration, const char* description, const char* date,
                       const char* receiptNumber, std::optional<const char*> invoice,
                       std::optional<const char*> payment)
{
    namespace f = field::DebTrans;
    // The amount not given becomes a default db::Value instead of a zero amount: the row for P1
    // has 1500.00 in Payment and no amount in Receipt.
    return {{f::AccNum, db::Value::number(account)},
            {f::AccName, nameOf(account)},
            {f::Description, description},
            {f::Registration, registration},
            {f::ReceiptNumber, receiptNumber},
            {f::Date, date},
            {f::Period, 1},
            {f::Receipt, invoice ? money(*invoice) : db::Value()},
            {f::Payment, payment ? money(*payment) : db::Value()},
            {f::Import, false}};
}

void seedDebtors()
{
    std::vector<DemoRow> debtors;
    for (const DemoDebtor& d : kDebtors)
        debtors.push_back(debtorRow(d));
    appendRows("PermData", "DebtMast", debtors);
    std::vector<DemoRow> vehicles;
    for (const DemoVehicle& v : kVehicles)
        vehicles.push_back(vehicleRow(v));
    appendRows("PermData", "DebtVech", vehicles);
    appendRows("PermData", "DebTrans",
               {transactionRow(kDemoDiscountAccount, "CA 123-456", "DIESEL 50PPM", "2026/03/02", "17", "1051.00",
                               std::nullopt),
                transactionRow(kDemoDiscountAccount, "CA 123-456", "UNLEADED 95", "2026/03/09", "23", "449.80",
                               std::nullopt),
                transactionRow(kDemoDiscountAccount, "CA 123-456", "EFT PAYMENT", "2026/03/15", "P1", std::nullopt,
                               "1500.00"),
                transactionRow(kDemoPaysAtTillAccount, "", "UNLEADED 93", "2026/03/10", "31", "221.30",
                               std::nullopt)});
}

void seedCodCustomers()
{
    namespace c = field::CODMast;
    namespace v = field::CODVech;
    appendRows("PermData", "CODMast",
               {{{c::AccNum, db::Value::number(kDemoCodAccount)},
                 {c::AccName, "BUILDRITE HARDWARE"},
                 {c::Add1, "5 Depot Street"},
                 {c::Add2, "Germiston"},
                 {c::Add3, "1401"},
                 {c::Tel, "011 555 0199"},
                 {c::AutoPay, false}},
                {{c::AccNum, db::Value::number(kDemoCodAutoPayAccount)},
                 {c::AccName, "SUNNY BAKERY"},
                 {c::Add1, "12 Mill Lane"},
                 {c::Add2, "Centretown"},
                 {c::Add3, "0001"},
                 {c::Tel, "011 555 0123"},
                 {c::AutoPay, true}}});
    // The name is passed in by hand and has to match the CODMast row above, since nothing looks it
    // up as nameOf does for debtors.
    const auto codVehicle = [](int account, const char* name, const char* registration) {
        return DemoRow{{v::AccNum, db::Value::number(account)}, {v::AccName, name}, {v::VechReg, registration}};
    };
    appendRows("PermData", "CODVech",
               {codVehicle(kDemoCodAccount, "BUILDRITE HARDWARE", "BR12GP"),
                codVehicle(kDemoCodAccount, "BUILDRITE HARDWARE", "BR14GP"),
                codVehicle(kDemoCodAutoPayAccount, "SUNNY BAKERY", "SB1GP")});
}

}  // namespace

void seedAccounts()
{
    seedDebtors();
    seedCodCustomers();
}

void switchToFirmMode()
{
    settings::QemPosIniFile till;
    till.write(settings::qempos::Main::Ulmaq, true);
    till.write(settings::qempos::Ulmaq::BranchCode, "01");
}

// Switches the settings first, then adds clients and their records. Client numbers are text here,
// and the accnum of a ZubRek row repeats one from DebMAZUB: 100231 has two records, 100458 one and
// 279994 none.
void seedFirmMode()
{
    switchToFirmMode();

    namespace a = field::DebMAZUB;
    namespace r = field::ZubRek;
    appendRows("PermData", "DebMAZUB",
               {{{a::accnum, "279994"}, {a::accname, "KONTANT KLIENTE"}, {a::tel, ""}},
                {{a::accnum, "100231"},
                 {a::accname, "VAN WYK BOERDERY"},
                 {a::Contact, "J VAN WYK"},
                 {a::Tagnumber, "0000000A1001"},
                 {a::tel, "053 555 0101"}},
                {{a::accnum, "100458"}, {a::accname, "KAROO VERVOER"}, {a::Contact, "M KRUGER"}, {a::tel, "053 555 0177"}}});
    // The parameter names tell what goes in where the field names do not: number is written to
    // vechreg and vat to Driver.
    const auto record = [](const char* number, const char* name, const char* client, const char* vat) {
        return DemoRow{{r::vechreg, number}, {r::accname, name}, {r::accnum, client}, {r::Driver, vat}};
    };
    appendRows("PermData", "ZubRek",
               {record("20410001", "VAN WYK BOERDERY", "100231", "4410203040"),
                record("20410002", "VAN WYK BOERDERY", "100231", "4410203040"),
                record("20450007", "KAROO VERVOER", "100458", "4470001122")});
}

}  // namespace qem::testing::demo
