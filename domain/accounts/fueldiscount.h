#pragma once
// The account discount on fuel: an account that allows discount pays, for each litre of a grade,
// the price the pump sold that delivery at less the account's discount per litre of the grade
// (none beyond grade 10), and never more than the pump charged nor less than nothing; an account
// that does not, or a line whose grade the grade table does not name or whose price per litre is
// not known, pays the line's money. Each fuel line of a sale, and each account auto sale, is
// worked out on its own by this one rule.

#include "domain/accounts/debtoraccount.h"
#include "platform/text/currency.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::domain::accounts {

// A grade as the discount reads it from ConfigData Grade: its number chooses the account's rate.
struct FuelGrade {
    int number = 0;
    std::string name;
};

// The grades in table order.
std::vector<FuelGrade> readFuelGrades();
// The grade of that name; of several, the last in table order.
std::optional<FuelGrade> gradeNamed(const std::vector<FuelGrade>& grades, std::string_view name);

// A delivery as the pump sold it.
struct FuelDelivery {
    text::Currency money;
    double litres = 0;
    text::Currency unitPrice;  // the price per litre the pump charged
};

struct FuelCharge {
    text::Currency pumpTotal;     // the line's money
    text::Currency pplDiscount;   // the discount per litre applied; 0 when none is
    text::Currency charged;       // what the account is charged for the line
    text::Currency discount() const { return pumpTotal - charged; }
};

// `grade` is the line's grade, when the grade table names it.
FuelCharge chargeFuelLine(const DebtorAccount& account, const std::optional<FuelGrade>& grade,
                          const FuelDelivery& delivery);

}  // namespace qem::domain::accounts
