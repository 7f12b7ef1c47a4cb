/*
 * Fills a new station's tables with its company, log-ins, forecourt and shop. Rows are built in
 * memory from the constant tables below, then go to editRow for the numbered ConfigData records or
 * to appendRows for the PermData tables. The tables must exist before a seed function runs:
 * layOutTables creates them first and commits tables and rows in one transaction.
 */
#include "testing/demo/demorows.h"

#include "tables/attendrights.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demopumps.h"
#include "testing/demo/demostation.h"
#include "testing/demo/demosettings.h"
#include "testing/demo/demotags.h"
#include "testing/demo/rowwriter.h"

#include <array>
#include <string>

namespace qem::testing::demo {

namespace {

// Used for both the company record and the item prices. QemPos.Ini gets its own 15.0 in
// writeTillSettings, so a new rate has to be set there as well.
constexpr std::int64_t kVatPercent = 15;

// The prices are decimal text for money(), which keeps them out of floating point; the tank level
// is a plain double.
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

// Needs all ten items: a shorter list would still compile, and the remaining entries would have
// PLU 0 and null texts that seedShop would pass on.
struct DemoGroup {
    const char* code;
    const char* description;
    std::array<DemoItem, 10> items;
};

// The group code is what ties an item to its group: seedShop writes it to the StoGrp row and to
// the Group field of each item.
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

// The hash comes ready-made from seedStaff. The allRights flag decides surname, description, tag
// and rights together.
DemoRow staffRow(const DemoLogin& login, const std::string& passwordHash)
{
    namespace f = field::Attend;
    DemoRow row{
        {f::AttendantNo, db::Value::number(login.number)},
        {f::AttendantName, login.name},
        {f::AttendantSurname, login.allRights ? "Owner" : "Demo"},
        {f::Password, passwordHash},
        {f::Description, login.allRights ? "Cashier and manager" : "Forecourt attendant"},
        // The manager carries no tag: whatever is stored here is a tag some reader can read.
        {f::TagNumber, login.allRights ? std::string() : demoAttendantTag(login.number)},
        {f::Status, true},
        {f::LogOk, false},
        {f::SaleTotal, money("0")},
        {f::CarTotal, money("0")},
        {f::LiterTotal, 0.0},
    };
    // Attendants ring up and print their own sales and log in and out; nothing else.
    for (std::size_t right = 0; right < tables::kAttendRights.size(); ++right) {
        // These are positions in tables::kAttendRights, counted from 0, so reordering that list
        // changes what attendants may do. JOHN gets rights 0, 1, 2 and 12; MANAGER gets every one
        // through allRights.
        const bool attendantRight = right < 3 || right == 12;
        row.emplace_back(db::FieldName{tables::kAttendRights[right]}, login.allRights || attendantRight);
    }
    return row;
}

// Price levels: 1 is the pump price, 2 the cost price per litre.
void seedGrades()
{
    // Records count from 1 and the array from 0: kGrades[0], UNLEADED 95, becomes grade 1.
    for (std::size_t g = 0; g < kGrades.size(); ++g)
        editRow("ConfigData", "Grade", static_cast<int>(g + 1),
                {{field::Grade::GradeName, kGrades[g].name}, {field::Grade::Price1, money(kGrades[g].pumpPrice)},
                 {field::Grade::Price2, money(kGrades[g].costPrice)}});
}

void seedTanks()
{
    // The grade table serves as the tank table too, so tank 3 holds grade 3, DIESEL 50PPM. Keep
    // each level between the reorder level of 3000 and the volume of 23000 written below; the
    // present ones run from 9000 to 21000.
    for (std::size_t t = 0; t < kGrades.size(); ++t)
        editRow("ConfigData", "TankConf", static_cast<int>(t + 1),
                {{field::TankConf::Grades, kGrades[t].name},
                 {field::TankConf::GradeNu, static_cast<int>(t + 1)},
                 {field::TankConf::Level, kGrades[t].tankLevel},
                 {field::TankConf::OpLevel, kGrades[t].tankLevel},
                 {field::TankConf::Volume, 23000.0},
                 {field::TankConf::Reorder, 3000.0}});
}

void seedPumps(const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    namespace f = field::PumpConf;
    for (int pump = 1; pump <= kDemoPumps; ++pump) {
        const DemoPump& demo = forecourt.pumps[static_cast<std::size_t>(pump - 1)];
        // Without a tag reader the tag fields are still written, as disabled, empty or zero. With
        // one, all pumps share its interface and reader number and differ only by head: pump 3
        // reads at head 3.
        DemoRow row{{f::PumpType, std::string(demo.pumpType)},
                    {f::Interface, "1"},
                    {f::NumberHose, demo.hoses},
                    {f::TagEnable, tags.has_value()},
                    {f::TagType, tags ? std::string(tags->tagType) : std::string()},
                    {f::TagInterface, std::to_string(tags ? kDemoTagInterface : 0)},
                    {f::Tag, tags ? kDemoTagReaderNumber : 0},
                    {f::Head, pump},
                    {f::MaxDel, forecourt.maxDel},
                    {f::Region, std::string(forecourt.region)},
                    {f::CommaLit, "1-XXX,XXX"}};
        // Hose h gets grade h, so a pump with one hose sells only grade 1. A hose count above the
        // four seeded grades would name a grade that has no price or tank here.
        for (int hose = 1; hose <= demo.hoses; ++hose)
            row.emplace_back(field::numbered::PumpConf::Hose(hose), hose);
        editRow("ConfigData", "PumpConf", pump, row);
    }
}

DemoRow itemRow(const DemoItem& item, const char* group)
{
    // 25 % on cost and 15 % VAT, in whole ten-thousandths.
    const auto unit = db::parseMoney(item.unitPrice).units;
    // Multiplying before dividing matters in whole numbers, where 4 / 5 alone is 0. For the 9.60
    // cola, unit is 96000, cost 76800 (7.68) and profit 19200 (1.92), which is the 25 % markup on
    // cost.
    const auto cost = unit * 4 / 5;
    // For the same cola this is 14400 (1.44), giving a selling price of 110400 (11.04). Unit
    // prices in steps of 0.20 keep cost and VAT in whole cents: each step adds 0.16 and 0.03.
    const auto vat = unit * kVatPercent / 100;
    namespace f = field::Stock;
    return {{f::Plunumber, db::Value::number(item.plu)},
            {f::Description, item.description},
            {f::Group, group},
            {f::CostPrice, db::MoneyUnits{cost}},
            {f::Markup, 25.0},
            {f::Profit, db::MoneyUnits{unit - cost}},
            {f::UnitPrice, db::MoneyUnits{unit}},
            {f::VATRate, kVatPercent},
            {f::Vat, db::MoneyUnits{vat}},
            {f::SellingPrice, db::MoneyUnits{unit + vat}},
            {f::Quantity, 24.0},
            {f::Opening, 0},
            {f::Minimum, 6},
            {f::Maximum, 0},
            {f::Barcode, false},
            {f::BarCount, 0},
            {f::VATGroup, "1"},
            {f::Supplier, "DEMO WHOLESALE"}};
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Each number also selects the attendant's tag in staffRow, so it must stay unique.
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
    // A single row. Its name and its first shift and invoice numbers agree with those
    // writeTillSettings puts in QemPos.Ini; change them together.
    appendRows("PermData", "Company",
               {{{field::Company::Name, kDemoCompany},
                 {field::Company::SAdress1, "1 Main Road"},
                 {field::Company::SAdress2, "Centretown"},
                 {field::Company::SCode, "0001"},
                 {field::Company::BAdress1, "PO Box 1"},
                 {field::Company::BAdress2, "Centretown"},
                 {field::Company::BCode, "0001"},
                 {field::Company::TelNumber, "011 555 0100"},
                 {field::Company::VatNo, "4000000001"},
                 {field::Company::VAT, kVatPercent},
                 {field::Company::Period, 1},
                 {field::Company::MonthE, false},
                 {field::Company::OpenDebtors, false},
                 {field::Company::InvoiceNumber, 1.0},
                 {field::Company::DebtorInvoice, 0.0},
                 {field::Company::DebtorReceipt, 0.0},
                 {field::Company::ShiftNumber, 1.0}}});
}

// The cost is passed straight to hashPassword. Because the hash is shared, all the Attend rows
// hold the same Password value.
void seedStaff(std::string_view password, tables::password::HashCost cost)
{
    // Every demo log-in shares the one password, so one hash serves them all: a hash costs a
    // noticeable fraction of a second by design.
    const auto passwordHash = tables::password::hashPassword(password, cost);
    std::vector<DemoRow> rows;
    for (const auto& login : demoLogins())
        rows.push_back(staffRow(login, passwordHash));
    appendRows("PermData", "Attend", rows);
}

// Also the whole seed of a second till, whose transaction leaves out PermData because that folder
// is the main till's. Anything added here must therefore stay within the till's own folders, as
// the three calls do by writing to ConfigData.
void seedForecourt(const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    seedGrades();
    seedTanks();
    seedPumps(forecourt, tags);
}

void seedShop()
{
    // The settings files of both till and office name this warehouse through the same constant.
    appendRows("PermData", "StoWH", {{{field::StoWH::Number, 1}, {field::StoWH::Name, kDemoWarehouse}}});
    std::vector<DemoRow> groups;
    std::vector<DemoRow> items;
    // One pass fills both lists, so each table is then written with a single appendRows call,
    // groups ahead of the items that refer to them.
    for (const auto& group : kShop) {
        groups.push_back({{field::StoGrp::Group, group.code}, {field::StoGrp::Description, group.description}});
        for (const auto& item : group.items)
            items.push_back(itemRow(item, group.code));
    }
    appendRows("PermData", "StoGrp", groups);
    appendRows("PermData", "Stock", items);
}

}  // namespace qem::testing::demo
