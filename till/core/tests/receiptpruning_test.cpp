/*
 * Checks that deleting an old receipt removes the file numbered 100000 below the given invoice and
 * nothing else. Each test starts with the same four files in a temporary station and compares the
 * directory afterwards.
 */
#include "till/core/receiptpruning.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace qem::till::core {
namespace {

class ReceiptPruningTest : public testing::station::StationTest {
protected:
    ReceiptPruningTest()
    {
        // 123 is the receipt that 100123 should remove; the other names must survive.
        for (const char* name : {"123.Rec", "124.Rec", "100123.Rec", "-1.Rec.bak"})
            station.writeFile(std::string("C:\\QemPos\\Receipts\\") + name, "receipt");
    }

    std::set<std::string> receipts() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(station.root() / "QemPos" / "Receipts"))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(ReceiptPruningTest, TheReceiptOneHundredThousandNumbersBackIsDeleted)
{
    DeleteOldReceipt("100123");
    EXPECT_EQ(receipts(), (std::set<std::string>{"124.Rec", "100123.Rec", "-1.Rec.bak"}));
}

TEST_F(ReceiptPruningTest, NumbersWithNoReceiptToDeleteChangeNothing)
{
    // 99999 and 100000 lead to -1 and 0, which have no receipt here; the other texts are not whole
    // numbers.
    for (const char* invoice : {"99999", "100000", "12a", "", "abc"}) {
        EXPECT_NO_THROW(DeleteOldReceipt(invoice)) << invoice;
        EXPECT_EQ(receipts().size(), 4u) << invoice;
    }
}

}  // namespace
}  // namespace qem::till::core
