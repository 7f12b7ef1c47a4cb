#include "tables/fieldnames.h"

#include <gtest/gtest.h>

namespace qem::field {
namespace {

// The generated names of the real layouts, as the code spells them.
static_assert(field::SaleTemp::PluCode.name == "PluCode");
static_assert(field::SaleMast::TotalCur.name == "TotalCur");
static_assert(field::Stock::Quantity.name == "Quantity");
static_assert(field::DebtAge::_30Days.name == "30Days");
static_assert(field::DebTrans::AccNum.name == "AccNum");

TEST(FieldNames, SeveralFieldsJoinAsTheEngineTakesThem)
{
    EXPECT_EQ(db::fieldList({field::Login::LoggedIn, field::Login::Username}), "LoggedIn;Username");
    EXPECT_EQ(db::fieldList({field::SaleTemp::Pump}), "Pump");
}

}  // namespace
}  // namespace qem::field
