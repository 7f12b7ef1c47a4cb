/*
 * Fills SaleMast with made-up sale lines by either of two routes: prepared SQL on a plain SQLite
 * connection, or the table engine. Both take their values from earlierLine, which works them out
 * from the line's index alone, so the same count gives the same sales on either route. Each route
 * writes its lines within one transaction.
 */
#include "till/core/sale/bench/earliersales.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qem::till::core::sale::bench {

namespace {

struct EarlierItem {
    double plu;
    const char* description;
    std::int64_t price;  // ten-thousandths
};

constexpr std::array kEarlierItems{EarlierItem{101, "COLA 330ML CAN", 96000}, EarlierItem{203, "CHOCOLATE BAR 80G", 114000},
                                   EarlierItem{205, "BEEF JERKY 50G", 240000}, EarlierItem{109, "MILK 1L", 142000}};

using Column = std::pair<const char*, db::Value>;

// The columns of the earlier line at `index`, named as SaleMast names them.
std::vector<Column> earlierLine(int index)
{
    // The four items take turns: index 5 gives item 1, the chocolate bar.
    const auto& item = kEarlierItems[static_cast<std::size_t>(index % kEarlierItems.size())];
    // Lines of one sale share this number, and with it their invoice and time.
    const int second = index / kLinesPerEarlierSale;
    // Starting minutes and seconds at 10 keeps them at two digits without padding: 75 gives
    // 06:11:35 AM.
    const std::string time = "0" + std::to_string(6 + second / 3600 % 4) + ":" + std::to_string(10 + second / 60 % 50) +
                             ":" + std::to_string(10 + second % 50) + " AM";
    // The price includes 15 per cent VAT. Whole-number division drops the fraction and VAT takes
    // the remainder, so the two add up to the price: 96000 gives 83478 and 12522.
    const std::int64_t net = item.price * 100 / 115;
    return {{"Invoice", std::to_string(second + 1)},
            {"PayType", "Cash"},
            {"Date", db::Date{std::chrono::year{2026} / 3 / 1}},
            {"Time", time},
            {"PluCode", item.plu},
            {"Description", item.description},
            {"Attendant", "JOHN"},
            {"Cashier", "MANAGER"},
            {"Quantity", 1.0},
            {"UnitCost", db::MoneyUnits{net}},
            {"VAT", db::MoneyUnits{item.price - net}},
            {"TotalCur", db::MoneyUnits{item.price}},
            {"SaleType", "Cash"},
            {"FuelSale", false},
            {"Debtor", false}};
}

// A value as the engine's SQLite tables store it: money in ten-thousandths, logical as 0 or 1,
// dates as ISO text.
void bindStored(db::bench::PlainStatement& statement, int index, const db::Value& value)
{
    switch (value.kind()) {
    case db::Value::Kind::Text:
    case db::Value::Kind::Date:
        statement.bind(index, std::string_view(value.asString()));
        return;
    case db::Value::Kind::Float:
        statement.bind(index, value.asFloat());
        return;
    case db::Value::Kind::Money:
        statement.bind(index, value.asMoney().units);
        return;
    case db::Value::Kind::Boolean:
        statement.bind(index, std::int64_t{value.asBoolean()});
        return;
    default:
        throw std::logic_error("an earlier line holds a value of a kind it does not write");
    }
}

// Names and question marks are built in the same order, so the n-th value of a line belongs to the
// n-th parameter.
std::string plainInsert(const std::vector<Column>& columns)
{
    std::string names;
    std::string parameters;
    for (const auto& [name, value] : columns) {
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        parameters += parameters.empty() ? "?" : ", ?";
    }
    return "INSERT INTO TempData.\"SaleMast\" (" + names + ") VALUES (" + parameters + ")";
}

}  // namespace

void recordEarlierSales(db::bench::PlainConnection& plain, int lines)
{
    const auto insert = plain.prepare(plainInsert(earlierLine(0)));
    plain.exec("BEGIN");
    for (int i = 0; i < lines; ++i) {
        // SQLite numbers parameters from 1, so the index is raised before each bind.
        int index = 0;
        for (const auto& [name, value] : earlierLine(i))
            bindStored(*insert, ++index, value);
        insert->run();
    }
    plain.exec("COMMIT");
}

void recordEarlierSales(int lines)
{
    const db::Database tempData = db::Database::fromAlias("TempData");
    db::Table saleMast(tempData, "SaleMast");
    saleMast.open();
    db::Transaction work({tempData});
    for (int i = 0; i < lines; ++i) {
        saleMast.append();
        // Values are set by field name here, so column order does not matter.
        for (const auto& [name, value] : earlierLine(i))
            saleMast.fieldByName(name).setValue(value);
        saleMast.post();
    }
    work.commit();
}

}  // namespace qem::till::core::sale::bench
