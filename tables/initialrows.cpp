/*
 * Supplies the starting rows of a table as pairs of field name and value, built in memory; nothing
 * is written to a table here. initialRows picks the source by folder and table name: the fixed pay
 * types, the totaliser readings or the whole-number seeds of configSeedRows. The last two consult
 * the ConfigData layout, so that each value gets the type of its field. An empty result means the
 * table starts without rows.
 */
#include "tables/initialrows.h"

#include "tables/catalogue.h"
#include "tables/layouts/configseed.h"
#include "tables/names.h"

#include <algorithm>
#include <array>

namespace qem::tables {

namespace {

// config.cpp counts the rows of PumpConf with a constant of its own; the two must agree, or some
// pumps lack a totaliser row.
constexpr int kPumps = 32;
constexpr std::int64_t kUnitsPerCurrency = 10000;

struct FixedPayType {
    int number;
    std::string_view description;
    bool cashInDrawer;
    bool card;
};

// The tenders the payment window dispatches on by number and the completion finds by name.
constexpr std::array kFixedPayTypes{
    FixedPayType{1, "Cash", true, false},          FixedPayType{2, "Card", false, true},
    FixedPayType{3, "Cheque", false, false},       FixedPayType{4, "Debtor", false, false},
    FixedPayType{5, "BankTransfer", false, false}, FixedPayType{6, "COD Account", false, false},
};

// The shift's copy starts its totals at 0; the configured list keeps them blank, as nobody books there.
std::vector<InitialRow> payTypeRows(bool withShiftTotals)
{
    std::vector<InitialRow> rows;
    for (const auto& payType : kFixedPayTypes) {
        InitialRow row{{"Number", db::Value::integer(payType.number)},
                       {"Description", db::Value::text(std::string(payType.description))},
                       {"CDrop", db::Value::boolean(payType.cashInDrawer)},
                       {"CardType", db::Value::boolean(payType.card)}};
        if (withShiftTotals)
            row.insert(row.end(), {{"Amount", db::Value::money({})},
                                   {"Count", db::Value::integer(0)},
                                   {"Drop", db::Value::money({})}});
        rows.push_back(std::move(row));
    }
    return rows;
}

// One row per pump with every reading at 0.
std::vector<InitialRow> totaliserRows()
{
    const auto& layout = layoutOf(Folder::ConfigData, "Totalise");
    std::vector<InitialRow> rows;
    for (int pump = 1; pump <= kPumps; ++pump) {
        InitialRow row{{"NumberHose", db::Value::integer(pump)}};
        // Readings are found by kind, so a Number or Money field added to the layout starts at 0
        // without a change here. Fields of other kinds are left out of the row.
        for (const auto& field : layout.fields) {
            if (field.kind == db::FieldKind::Number)
                row.push_back({field.name, db::Value::number(0.0)});
            else if (field.kind == db::FieldKind::Money)
                row.push_back({field.name, db::Value::money({})});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Seeds are plain whole numbers and take the type of their field here. A seed of 3 becomes 30000
// units for Money, 3.0 for Number and the integer 3 for other kinds.
db::Value wholeNumberAs(db::FieldKind kind, std::int64_t value)
{
    switch (kind) {
    case db::FieldKind::Money:
        return db::Value::money({value * kUnitsPerCurrency});
    case db::FieldKind::Number:
        return db::Value::number(static_cast<double>(value));
    default:
        return db::Value::integer(value);
    }
}

std::vector<InitialRow> configRows(std::string_view table)
{
    const auto seeds = layouts::configSeedRows(table);
    if (seeds.empty())
        return {};
    const auto& layout = layoutOf(Folder::ConfigData, table);
    std::vector<InitialRow> rows;
    for (const auto& seed : seeds) {
        InitialRow row;
        for (const auto& value : seed) {
            const auto field = std::ranges::find_if(layout.fields, [&](const db::FieldDef& def) {
                return sameName(def.name, value.field);
            });
            // A seed whose field the layout lacks is still passed on under its seed name, as an
            // integer.
            const auto kind = field == layout.fields.end() ? db::FieldKind::Long : field->kind;
            row.push_back({value.field, wholeNumberAs(kind, value.value)});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<InitialRow> initialRows(Folder folder, std::string_view table)
{
    const auto name = withoutDbExtension(table);
    // PayType is tested before the folder check below because the shift's copy lies in TempData,
    // where other tables get no rows.
    if (sameName(name, "PayType") && (folder == Folder::ConfigData || folder == Folder::TempData))
        return payTypeRows(folder == Folder::TempData);
    if (folder != Folder::ConfigData)
        return {};
    if (sameName(name, "Totalise"))
        return totaliserRows();
    return configRows(name);
}

}  // namespace qem::tables
