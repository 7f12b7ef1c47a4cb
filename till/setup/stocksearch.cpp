#include "till/setup/stocksearch.h"

#include "tables/fieldnames.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/settings/lockcleanup.h"

#include <algorithm>
#include <cctype>

namespace qem::setup {

namespace {

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<StockSearchRow> stockSearchRows(const TillSettings& settings)
{
    std::vector<StockSearchRow> rows;
    db::Table stock("PermData", stockTableName(settings.StockTableSuffix));
    stock.setAfterClose([&settings] { DeletePermDataLocks(settings); });
    stock.setIndexName("Desc");
    namespace f = field::Stock;
    stock.open();
    const auto& regional = RegionalSettings::current();
    for (stock.first(); !stock.eof(); stock.next())
        rows.push_back({floatToStr(stock.fieldByName(f::Plunumber).asFloat()), stock.fieldByName(f::Description).asString(),
                        floatToStrF(till::moneyOf(stock.fieldByName(f::SellingPrice)), FloatFormat::Fixed, 18,
                                    regional.currencyDecimals)});
    stock.close();
    return rows;
}

bool TypeAhead::letter(char typed)
{
    if (!std::isalpha(static_cast<unsigned char>(typed)) || static_cast<unsigned char>(typed) > 127)
        return false;
    text_ += static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    return true;
}

bool TypeAhead::backspace()
{
    if (text_.empty())
        return false;
    text_.pop_back();
    return true;
}

std::size_t nearestRow(const std::vector<StockSearchRow>& rows, const std::string& text)
{
    const std::string wanted = lowered(text);
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (lowered(rows[row].Description) >= wanted)
            return row;
    return rows.empty() ? 0 : rows.size() - 1;
}

}  // namespace qem::setup
