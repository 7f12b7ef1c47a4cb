/*
 * Checks how receipt files are written, replaced, pruned, refused and read back. The tests put
 * files into the fixture's station under C:\QemPos paths and call the real writer and reader;
 * station.path gives the location that std::filesystem can check.
 */
#include "till/core/receipt/receiptfile.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/receipt/tests/receiptexamples.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::core::receipt {
namespace {

class ReceiptFileTest : public qem::testing::station::StationTest {
protected:
    // Fixed formats keep the golden comparison independent of the machine's regional settings.
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
};

TEST_F(ReceiptFileTest, ANewReceiptRemovesTheOneOneHundredThousandInvoicesOlder)
{
    station.writeFile("C:\\QemPos\\Receipts\\1041.Rec", "old");
    station.writeFile("C:\\QemPos\\Receipts\\1042.Rec", "kept");
    sale::CompletedSale sale = testing::cashSale();
    // 101041 - 100000 = 1041, so that file must go, while 1042, one invoice newer, must stay.
    sale.receipt.Invoice = "101041";
    writeSaleReceipt(sale, {}, testing::exampleSettings());

    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\QemPos\\Receipts\\1041.Rec")));
    EXPECT_EQ(station.readFile("C:\\QemPos\\Receipts\\1042.Rec"), "kept");
    EXPECT_TRUE(std::filesystem::exists(station.path("C:\\QemPos\\Receipts\\101041.Rec")));
    // No receipt that old is no failure.
    sale.receipt.Invoice = "7";
    EXPECT_NO_THROW(writeSaleReceipt(sale, {}, testing::exampleSettings()));
}

TEST_F(ReceiptFileTest, WritingAnInvoiceAgainReplacesItsFile)
{
    // Any of this text left behind after the new receipt would break the comparison below.
    station.writeFile("C:\\QemPos\\Receipts\\1041.Rec", std::string(5000, 'x'));
    writeSaleReceipt(testing::cashSale(), {}, testing::exampleSettings());
    EXPECT_EQ(station.readFile("C:\\QemPos\\Receipts\\1041.Rec"), testing::goldenReceipt("1041.Rec"));
}

TEST_F(ReceiptFileTest, AnInvoiceThatIsNoFileNameIsRefused)
{
    for (const char* invoice : {"", "..", "..\\Error", "a/b", "C:x"}) {
        EXPECT_THROW(writeReceiptFile(invoice, {"line"}), ReceiptFileError) << invoice;
        // Reading a bad name gives an empty result where writing throws.
        EXPECT_FALSE(readReceiptFile(invoice)) << invoice;
    }
    // The name "..\Error" would have landed here, one folder above the receipts.
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\QemPos\\Error.Rec")));
}

TEST_F(ReceiptFileTest, AReceiptThatCannotBeWrittenThrows)
{
    // A file where the folder should be.
    station.writeFile("C:\\QemPos\\Receipts", "not a folder");
    EXPECT_THROW(writeSaleReceipt(testing::cashSale(), {}, testing::exampleSettings()), ReceiptFileError);
}

TEST_F(ReceiptFileTest, LinesReadBackAsWrittenWhateverTheLineEnds)
{
    // Empty lines and lines of blanks must stay distinct, also at the start and end of the file.
    const ReceiptLines lines{"  ", "", "TOTAL", " "};
    writeReceiptFile("5", lines);
    EXPECT_EQ(readReceiptFile("5"), lines);

    // Mixes LF, CRLF and a lone CR, each of which counts as one break, and leaves the last line
    // without an end; d must still come back as a line.
    station.writeFile("C:\\QemPos\\Receipts\\6.Rec", "a\nb\r\nc\rd");
    EXPECT_EQ(readReceiptFile("6"), (ReceiptLines{"a", "b", "c", "d"}));
    // The file name's case does not matter.
    station.writeFile("C:\\QemPos\\Receipts\\7.rec", "x\r\n");
    EXPECT_EQ(readReceiptFile("7"), (ReceiptLines{"x"}));
    EXPECT_FALSE(readReceiptFile("8"));
}

}  // namespace
}  // namespace qem::till::core::receipt
