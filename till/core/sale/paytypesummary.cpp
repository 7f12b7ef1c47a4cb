/*
 * Builds the pay-type list by walking PayType from its first row beside a fixed list of labels,
 * pairing the two purely by position and formatting the amounts with the regional currency
 * decimals.
 */
#include "till/core/sale/paytypesummary.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"

#include <array>
#include <string_view>

namespace qem::till::core::sale {

std::vector<std::string> payTypeSummaryLines()
{
    constexpr std::array<std::string_view, 4> names{"Cash - ", "Card - ", "Chek - ", "Debt - "};
    const int decimals = text::RegionalSettings::current().currencyDecimals;
    std::vector<std::string> lines;
    db::Table payType("TempData", "PayType");
    payType.open();
    payType.first();
    for (std::string_view name : names) {
        // Guards a table with fewer rows than labels: with two rows, only the Cash and Card lines
        // come back.
        if (payType.eof())
            break;
        const double amount = db::moneyOf(payType.fieldByName(field::PayType::Amount)).toDouble();
        lines.push_back(std::string(name) + floatToStrF(amount, text::FloatFormat::Fixed, 15, decimals));
        payType.next();
    }
    payType.close();
    return lines;
}

}  // namespace qem::till::core::sale
