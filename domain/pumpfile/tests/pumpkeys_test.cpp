/*
 * Pins the section and name of the pump file keys to literal texts, and checks that the numbered
 * families refuse numbers out of range. The keys carry different value types, so each is first
 * reduced to its two names and then compared in one table. Nothing here opens a file: a renamed
 * key fails at once, where a save and load with the same wrong name would still agree with each
 * other.
 */
#include "domain/pumpfile/pumpkeys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace qem::domain::pumpfile {
namespace {

// A key without its value type; PumpKey<bool> and PumpKey<int> are unrelated types and could not
// share one array.
struct Spelling {
    std::string_view section;
    std::string_view name;
};

// Deduces T from the key, so every row of the table can call it the same way.
template <typename T>
Spelling spelling(const PumpKey<T>& key)
{
    return {key.section, key.name};
}

// The drivers and the configuration program find the state by exactly these names.
TEST(PumpKeys, EveryKeyHasTheSharedSectionAndSpelling)
{
    namespace k = pumpkeys;
    // The expected names are spelt out again and not taken from the keys, or the test would
    // compare a key with itself. All seven steps are listed because their names are separate
    // words; the hose families are sampled by one or two numbers each. A new key needs a row here
    // to be covered.
    const struct {
        Spelling key;
        std::string_view section;
        std::string_view name;
    } cases[] = {
        {spelling(k::Status), "Main", "Status"},
        {spelling(k::IdleToDisp), "Main", "IdleToDisp"},
        {spelling(k::IdleToSale), "Main", "IdleToSale"},
        {spelling(k::Hose), "Main", "Hose"},
        {spelling(k::HoseRaised), "Main", "HoseRaised"},
        {spelling(k::ForceSale), "Main", "ForceSale"},
        {spelling(k::TagNumber), "Main", "TagNumber"},
        {spelling(k::Disabled), "Main", "Disabled"},
        {spelling(k::DisableHose(1)), "Main", "DisableHose1"},
        {spelling(k::DisableHose(4)), "Main", "DisableHose4"},
        {spelling(k::PumpType), "Main", "PumpType"},
        {spelling(k::Pump), "Main", "Pump"},
        {spelling(k::Call), "Main", "Call"},
        {spelling(k::SaleLoop), "Main", "SaleLoop"},
        {spelling(k::Money), "Sale", "Money"},
        {spelling(k::Liter), "Sale", "Liter"},
        {spelling(k::PPL), "Sale", "PPL"},
        {spelling(k::LiterTote), "Sale", "LiterTote"},
        {spelling(k::Attendant), "Sale", "Attendant"},
        {spelling(k::SaleOK), "Sale", "SaleOK"},
        {spelling(k::Step(1)), "Sale", "One"},
        {spelling(k::Step(2)), "Sale", "Two"},
        {spelling(k::Step(3)), "Sale", "Three"},
        {spelling(k::Step(4)), "Sale", "Four"},
        {spelling(k::Step(5)), "Sale", "Five"},
        {spelling(k::Step(6)), "Sale", "Six"},
        {spelling(k::Step(7)), "Sale", "Seven"},
        {spelling(k::Mechanical(1)), "Sale", "Mechanical1"},
        {spelling(k::Mechanical(4)), "Sale", "Mechanical4"},
        {spelling(k::Electronic(1)), "Sale", "Electronic1"},
        {spelling(k::Electronic(4)), "Sale", "Electronic4"},
        {spelling(k::AccNum), "Debtor", "AccNum"},
        {spelling(k::AccName), "Debtor", "AccName"},
        {spelling(k::VechNum), "Debtor", "VechNum"},
        {spelling(k::Debtor), "Debtor", "Debtor"},
        {spelling(k::FleetNum), "Debtor", "FleetNum"},
        {spelling(k::Driver), "Debtor", "Driver"},
        {spelling(k::DriverNum), "Debtor", "DriverNum"},
        {spelling(k::OrderNum), "Debtor", "OrderNum"},
        {spelling(k::OdoMeter), "Debtor", "OdoMeter"},
        {spelling(k::TotesHose1), "Totes", "Hose1"},
        {spelling(k::HoseCall(1)), "Totes", "Hose1Call"},
        {spelling(k::HoseCall(4)), "Totes", "Hose4Call"},
        {spelling(k::HoseInit(2)), "Totes", "Hose2Init"},
        {spelling(k::HoseSale(3)), "Totes", "Hose3Sale"},
        {spelling(k::TokSlow), "Prot", "TokSlow"},
        {spelling(k::BulkEnable), "Bulk", "Enable"},
        {spelling(k::Mod87Enable), "Mod87", "Enable"},
        {spelling(k::GilbarcoNew), "Gilbarco", "New"},
    };
    // The comparison is exact, case included, although a lookup in a file ignores case: the key's
    // own spelling is what a new file receives.
    for (const auto& c : cases) {
        // Prints the expected name on failure, since "Main" or "Sale" alone would not tell which
        // row is wrong.
        EXPECT_EQ(c.key.section, c.section) << c.name;
        EXPECT_EQ(c.key.name, c.name);
    }
}

// An unchecked number would read outside the table of names, so it has to end in an exception and
// not in a key.
TEST(PumpKeys, NumberedKeysRefuseNumbersOutsideTheirRange)
{
    namespace k = pumpkeys;
    // 0 and 8 are the nearest numbers outside 1..7, and 0 and 5 those outside the hoses' 1..4. The
    // -1 covers negative numbers, which must be caught before they become an unsigned index.
    EXPECT_THROW(k::Step(0), std::out_of_range);
    EXPECT_THROW(k::Step(8), std::out_of_range);
    EXPECT_THROW(k::DisableHose(0), std::out_of_range);
    EXPECT_THROW(k::Mechanical(5), std::out_of_range);
    EXPECT_THROW(k::HoseSale(-1), std::out_of_range);
}

}  // namespace
}  // namespace qem::domain::pumpfile
