#pragma once
// The account discount on fuel: an account that allows discount pays, for each litre of a grade
// of a grade, the grade's base price (Price1) less the account's discount per litre of that grade
// (none beyond grade 10), whatever price the pump sold at; an account that does not, or a line
// whose grade the grade table does not name, pays the line's money. Each fuel line of a sale is
// worked out on its own.

#include "platform/text/currency.h"
#include "till/accounts/ledger/debtoraccount.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::accounts::ledger {

// A grade as the discount reads it from ConfigData Grade.
struct GradeBase {
    int number = 0;
    std::string name;
    text::Currency Price1;
};

// The grades in table order.
std::vector<GradeBase> readGradeBases();
// The grade of that name; of several, the last in table order.
std::optional<GradeBase> gradeNamed(const std::vector<GradeBase>& grades, std::string_view name);

struct FuelCharge {
    text::Currency pumpTotal;     // the line's money
    text::Currency pplDiscount;   // the discount per litre applied; 0 when none is
    text::Currency charged;       // what the account is charged for the line
    text::Currency discount() const { return pumpTotal - charged; }
};

// `grade` is the line's grade, when the grade table names it.
FuelCharge chargeFuelLine(const DebtorAccount& account, const std::optional<GradeBase>& grade, text::Currency lineMoney,
                          double litres);

}  // namespace qem::till::accounts::ledger
