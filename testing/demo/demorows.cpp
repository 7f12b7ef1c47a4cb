#include "testing/demo/demorows.h"

#include "tables/attendrights.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demopumps.h"
#include "testing/demo/demostation.h"
#include "testing/demo/demosettings.h"
#include "testing/demo/demotags.h"
#include "testing/demo/rowwriter.h"

#include <array>
#include <string>

namespace qem::testing {

namespace {

constexpr std::string_view kNoTag = "FFFFFFFFFFFF";
constexpr std::int64_t kVatPercent = 15;

struct DemoGrade {
    const char* name;
    const char* pumpPrice;
    const char* costPrice;
    double tankLevel;
};

// Grade g is stored in tank g, and every pump draws each grade from its hose g.
constexpr std::array<DemoGrade, kDemoTanks> kGrades{{
    {"UNLEADED 95", "22.49", "20.10", 18000.0},
    {"UNLEADED 93", "22.13", "19.80", 15500.0},
    {"DIESEL 50PPM", "21.02", "18.90", 21000.0},
    {"DIESEL 500PPM", "20.87", "18.70", 9000.0},
}};

struct DemoItem {
    int plu;
    const char* description;
    const char* unitPrice;  // excluding VAT, a multiple of 0.20 so that cost and VAT come out exact
};

struct DemoGroup {
    const char* code;
    const char* description;
    std::array<DemoItem, 10> items;
};

const std::array<DemoGroup, 2> kShop{{
    {"COLD",
     "COLD DRINKS",
     {{{101, "COLA 330ML CAN", "9.60"},
       {102, "COLA 2L", "19.00"},
       {103, "LEMONADE 330ML CAN", "9.20"},
       {104, "ORANGE JUICE 1L", "21.40"},
       {105, "STILL WATER 500ML", "7.80"},
       {106, "SPARKLING WATER 500ML", "8.40"},
       {107, "ENERGY DRINK 250ML", "16.00"},
       {108, "ICED TEA 500ML", "12.60"},
       {109, "MILK 1L", "14.20"},
       {110, "SPORTS DRINK 500ML", "13.80"}}}},
    {"SNAC",
     "SNACKS",
     {{{201, "SALTED CHIPS 125G", "15.20"},
       {202, "CHEESE CHIPS 125G", "15.20"},
       {203, "CHOCOLATE BAR 80G", "11.40"},
       {204, "PEANUTS 100G", "10.60"},
       {205, "BEEF JERKY 50G", "24.00"},
       {206, "WINE GUMS 100G", "9.80"},
       {207, "MINT ROLL", "5.20"},
       {208, "CR\u00c8ME BR\u00dbL\u00c9E MUFFIN", "13.00"},
       {209, "STEAK PIE", "22.60"},
       {210, "CHEWING GUM", "4.40"}}}},
}};

DemoRow staffRow(const DemoLogin& login, const std::string& passwordHash)
{
    DemoRow row{
        {"AttendantNo", db::Value::number(login.number)},
        {"AttendantName", login.name},
        {"AttendantSurname", login.allRights ? "Owner" : "Demo"},
        {"Password", passwordHash},
        {"Description", login.allRights ? "Cashier and manager" : "Forecourt attendant"},
        {"TagNumber", login.allRights ? std::string(kNoTag) : demoAttendantTag(login.number)},
        {"Status", true},
        {"LogOk", false},
        {"SaleTotal", money("0")},
        {"CarTotal", money("0")},
        {"LiterTotal", 0.0},
    };
    // Attendants ring up and print their own sales and log in and out; nothing else.
    for (std::size_t right = 0; right < tables::kAttendRights.size(); ++right) {
        const bool attendantRight = right < 3 || right == 12;
        row.emplace_back(std::string(tables::kAttendRights[right]), login.allRights || attendantRight);
    }
    return row;
}

// Price levels: 1 is the pump price, 2 the cost price per litre.
void seedGrades()
{
    for (std::size_t g = 0; g < kGrades.size(); ++g)
        editRow("ConfigData", "Grade", static_cast<int>(g + 1),
                {{"GradeName", kGrades[g].name}, {"Price1", money(kGrades[g].pumpPrice)},
                 {"Price2", money(kGrades[g].costPrice)}});
}

void seedTanks()
{
    for (std::size_t t = 0; t < kGrades.size(); ++t)
        editRow("ConfigData", "TankConf", static_cast<int>(t + 1),
                {{"Grades", kGrades[t].name},
                 {"GradeNu", static_cast<int>(t + 1)},
                 {"Level", kGrades[t].tankLevel},
                 {"OpLevel", kGrades[t].tankLevel},
                 {"Volume", 23000.0},
                 {"Reorder", 3000.0}});
}

void seedPumps(const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    for (int pump = 1; pump <= kDemoPumps; ++pump) {
        const DemoPump& demo = forecourt.pumps[static_cast<std::size_t>(pump - 1)];
        DemoRow row{{"PumpType", std::string(demo.pumpType)},
                    {"Interface", "1"},
                    {"NumberHose", demo.hoses},
                    {"TagEnable", tags.has_value()},
                    {"TagType", tags ? std::string(tags->tagType) : std::string()},
                    {"TagInterface", std::to_string(tags ? kDemoTagInterface : 0)},
                    {"Tag", tags ? kDemoTagReaderNumber : 0},
                    {"Head", pump},
                    {"MaxDel", forecourt.maxDel},
                    {"Region", std::string(forecourt.region)},
                    {"CommaLit", "1-XXX,XXX"}};
        for (int hose = 1; hose <= demo.hoses; ++hose)
            row.emplace_back("Hose" + std::to_string(hose), hose);
        editRow("ConfigData", "PumpConf", pump, row);
    }
}

DemoRow itemRow(const DemoItem& item, const char* group)
{
    // 25 % on cost and 15 % VAT, in whole ten-thousandths.
    const auto unit = db::parseMoney(item.unitPrice).units;
    const auto cost = unit * 4 / 5;
    const auto vat = unit * kVatPercent / 100;
    return {{"Plunumber", db::Value::number(item.plu)},
            {"Description", item.description},
            {"Group", group},
            {"CostPrice", db::MoneyUnits{cost}},
            {"Markup", 25.0},
            {"Profit", db::MoneyUnits{unit - cost}},
            {"UnitPrice", db::MoneyUnits{unit}},
            {"VATRate", kVatPercent},
            {"Vat", db::MoneyUnits{vat}},
            {"SellingPrice", db::MoneyUnits{unit + vat}},
            {"Quantity", 24.0},
            {"Opening", 0},
            {"Minimum", 6},
            {"Maximum", 0},
            {"Barcode", false},
            {"BarCount", 0},
            {"VATGroup", "1"},
            {"Supplier", "DEMO WHOLESALE"}};
}

}  // namespace

const std::vector<DemoLogin>& demoLogins()
{
    // Number 1 is the owner record, which the back office never lets anybody change.
    static const std::vector<DemoLogin> logins{
        {"MANAGER", 1, true},
        {"JOHN", 2, false},
        {"MARY", 3, false},
        {"PETER", 4, false},
    };
    return logins;
}

void seedCompany()
{
    appendRows("PermData", "Company",
               {{{"Name", kDemoCompany},
                 {"SAdress1", "1 Main Road"},
                 {"SAdress2", "Centretown"},
                 {"SCode", "0001"},
                 {"BAdress1", "PO Box 1"},
                 {"BAdress2", "Centretown"},
                 {"BCode", "0001"},
                 {"TelNumber", "011 555 0100"},
                 {"VatNo", "4000000001"},
                 {"VAT", kVatPercent},
                 {"Period", 1},
                 {"MonthE", false},
                 {"OpenDebtors", false},
                 {"InvoiceNumber", 1.0},
                 {"DebtorInvoice", 0.0},
                 {"DebtorReceipt", 0.0},
                 {"ShiftNumber", 1.0}}});
}

void seedStaff(std::string_view password, password::HashCost cost)
{
    // Every demo log-in shares the one password, so one hash serves them all: a hash costs a
    // noticeable fraction of a second by design.
    const auto passwordHash = password::hashPassword(password, cost);
    std::vector<DemoRow> rows;
    for (const auto& login : demoLogins())
        rows.push_back(staffRow(login, passwordHash));
    appendRows("PermData", "Attend", rows);
}

void seedForecourt(const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    seedGrades();
    seedTanks();
    seedPumps(forecourt, tags);
}

void seedShop()
{
    appendRows("PermData", "StoWH", {{{"Number", 1}, {"Name", kDemoWarehouse}}});
    std::vector<DemoRow> groups;
    std::vector<DemoRow> items;
    for (const auto& group : kShop) {
        groups.push_back({{"Group", group.code}, {"Description", group.description}});
        for (const auto& item : group.items)
            items.push_back(itemRow(item, group.code));
    }
    appendRows("PermData", "StoGrp", groups);
    appendRows("PermData", "Stock", items);
}

}  // namespace qem::testing
