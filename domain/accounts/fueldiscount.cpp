#include "domain/accounts/fueldiscount.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <algorithm>

namespace qem::domain::accounts {

std::vector<FuelGrade> readFuelGrades()
{
    namespace g = field::Grade;
    db::Table grades("ConfigData", "Grade");
    grades.open();
    std::vector<FuelGrade> all;
    for (grades.first(); !grades.eof(); grades.next())
        all.push_back({static_cast<int>(grades.fieldByName(g::Number).asInteger()),
                       grades.fieldByName(g::GradeName).asString()});
    grades.close();
    return all;
}

std::optional<FuelGrade> gradeNamed(const std::vector<FuelGrade>& grades, std::string_view name)
{
    std::optional<FuelGrade> found;
    for (const FuelGrade& grade : grades)
        if (grade.name == name)
            found = grade;
    return found;
}

FuelCharge chargeFuelLine(const DebtorAccount& account, const std::optional<FuelGrade>& grade,
                          const FuelDelivery& delivery)
{
    const text::Currency none;
    FuelCharge charge{delivery.money, none, delivery.money};
    // Without its grade there is no rate, without its price nothing to take the rate off.
    if (!account.AllowDiscount || !grade || delivery.unitPrice <= none)
        return charge;
    charge.pplDiscount = std::clamp(account.discountPerLitre(grade->number), none, delivery.unitPrice);
    if (charge.pplDiscount == none)
        return charge;
    // The price per litre times the litres may come to a little more than the pump's rounded money.
    charge.charged = std::min(delivery.money, (delivery.unitPrice - charge.pplDiscount) * delivery.litres);
    return charge;
}

}  // namespace qem::domain::accounts
