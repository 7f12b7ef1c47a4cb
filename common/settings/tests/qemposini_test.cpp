/*
 * Checks the till's settings keys at two levels: the catalogue and the numbered keys by
 * themselves, then values read through QemPosIniFile from a file written to the test station.
 */
#include "common/settings/qemposini.h"

#include "platform/ini/settingcatalogue.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::settings {
namespace {

using ::testing::IsEmpty;

TEST(QemPosIniCatalogueTest, EveryKeyIsDeclaredOnceAndCanBeStored)
{
    EXPECT_THAT(settingCatalogueFaults(qempos::catalogue()), IsEmpty());
}

TEST(QemPosIniCatalogueTest, NumberedKeysNameTheirSlot)
{
    namespace p = qempos::Printers;
    // Comparing names catches a key listed out of order in its array, which the range checks below
    // would let through.
    EXPECT_EQ(p::PType(1).name, "PType1");
    EXPECT_EQ(p::CDrawer(4).name, "CDrawer4");
    EXPECT_EQ(p::SPrn(2).name, "SPrn2");
    EXPECT_EQ(qempos::PreSet::Price(6).name, "Price6");
    EXPECT_EQ(qempos::Drop::Type(19).name, "Type19");
    for (const int outside : {0, 5}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(p::PType(outside), std::out_of_range);
        EXPECT_THROW(p::CDrawer(outside), std::out_of_range);
        EXPECT_THROW(p::SPrn(outside), std::out_of_range);
    }
    EXPECT_THROW(qempos::PreSet::Price(7), std::out_of_range);
    EXPECT_THROW(qempos::Drop::Type(20), std::out_of_range);
}

class QemPosIniFileTest : public testing::station::StationTest {};

// The spellings other programs write: sections and keys in any case, [StartUp] beside [Startup].
TEST_F(QemPosIniFileTest, ReadsTheFileAsTheOtherProgramsWriteIt)
{
    station.writeFile(QemPosIni::path,
                      "[StartUp]\r\nLck_Net=0\r\n[Pole Display]\r\nBaud=2400\r\n[MAIN]\r\nWareHouse=Shop\r\n");
    const QemPosIniFile file;
    EXPECT_FALSE(file.read(qempos::Startup::Lck_Net));
    // The section name has a blank in the file, where the C++ namespace has none.
    EXPECT_EQ(file.read(qempos::PoleDisplay::Baud), 2400);
    EXPECT_EQ(file.read(qempos::Main::Warehouse), "Shop");
    // The file has no PumpNumber, so the read gives 0 rather than failing.
    EXPECT_EQ(file.read(qempos::Main::PumpNumber), 0);
}

}  // namespace
}  // namespace qem::settings
