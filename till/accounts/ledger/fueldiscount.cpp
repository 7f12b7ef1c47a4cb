/*
 * Works out what a debtor account pays for a fuel line. readGradeBases loads the grade table,
 * gradeNamed picks from that list by name, and chargeFuelLine takes the optional result, so an
 * unmatched name arrives there as an empty grade.
 */
#include "till/accounts/ledger/fueldiscount.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/sale/moneyfield.h"

namespace qem::till::accounts::ledger {

std::vector<GradeBase> readGradeBases()
{
    namespace g = field::Grade;
    db::Table grades("ConfigData", "Grade");
    grades.open();
    std::vector<GradeBase> all;
    for (grades.first(); !grades.eof(); grades.next())
        all.push_back({static_cast<int>(grades.fieldByName(g::Number).asInteger()),
                       grades.fieldByName(g::GradeName).asString(),
                       core::sale::moneyOf(grades.fieldByName(g::Price1))});
    grades.close();
    return all;
}

std::optional<GradeBase> gradeNamed(const std::vector<GradeBase>& grades, std::string_view name)
{
    // The scan does not stop at a match, so a repeated name yields its last row.
    std::optional<GradeBase> found;
    for (const GradeBase& grade : grades)
        if (grade.name == name)
            found = grade;
    return found;
}

FuelCharge chargeFuelLine(const DebtorAccount& account, const std::optional<GradeBase>& grade, text::Currency lineMoney,
                          double litres)
{
    FuelCharge charge{lineMoney, text::Currency{}, lineMoney};
    // Without its grade there is no base price to discount from: the line's money stands.
    if (!account.AllowDiscount || !grade)
        return charge;
    charge.pplDiscount = account.discountPerLitre(grade->number);
    // With Price1 20.00, a discount of 0.50 and 30 litres this is 19.50 * 30 = 585.00; a pump
    // total of 600.00 then makes discount() 15.00.
    charge.charged = (grade->Price1 - charge.pplDiscount) * litres;
    return charge;
}

}  // namespace qem::till::accounts::ledger
