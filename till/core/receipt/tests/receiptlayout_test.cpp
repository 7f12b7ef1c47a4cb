/*
 * Checks the receipt layouts at two levels. Whole receipts are written to the station and compared
 * with golden files, first with the kind given by the test and then through
 * writeCompletionReceipt, which chooses for itself. Item lines, closing lines and the tax
 * invoice's item area are checked directly on the lines in memory, where a single rule is easier
 * to see.
 */
#include "till/core/receipt/receiptlayout.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/receipt/taxinvoiceafr.h"
#include "till/core/receipt/tests/receiptexamples.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qem::till::core::receipt {
namespace {

using testing::exampleSettings;
using testing::pumpLine;
using testing::shopLine;

// The station's usual regional settings: rand, two decimals, "1,234.50".
class ReceiptLayoutTest : public qem::testing::station::StationTest {
protected:
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};

    std::string receiptFile(const std::string& invoice) const
    {
        // Takes the bytes from the stored file, so these tests cover encoding and line ends as
        // well as layout.
        return station.readFile("C:\\QemPos\\Receipts\\" + invoice + ".Rec");
    }
};

// The name only labels a failure; the golden file is found by the sale's invoice number.
struct GoldenCase {
    const char* name;
    sale::CompletedSale sale;
    sale::ReceiptKind kind;
    bool askReg;
};

TEST_F(ReceiptLayoutTest, ReceiptFilesMatchTheGoldenFilesByteForByte)
{
    // The kinds are spelled out here, so each closing is tested apart from what a completion would
    // choose. AskReg is on for two cases, which brings in the vehicle lines.
    const GoldenCase cases[] = {
        {"cash sale", testing::cashSale(), {sale::ReceiptClosing::Sale, false}, false},
        {"account receipt with vehicle lines", testing::accountSale(), {sale::ReceiptClosing::Sale, true}, true},
        {"discounted account receipt", testing::discountedSale(), {sale::ReceiptClosing::Debtor, true}, false},
        {"COD receipt", testing::codSale(), {sale::ReceiptClosing::Cod, false}, false},
        {"accented names keep their columns", testing::accentedSale(), {sale::ReceiptClosing::Sale, false}, true},
    };
    for (const GoldenCase& c : cases) {
        ReceiptSettings settings = exampleSettings();
        settings.AskReg = c.askReg;
        writeSaleReceipt(c.sale, c.kind, settings);
        const std::string invoice = c.sale.receipt.Invoice;
        EXPECT_EQ(receiptFile(invoice), testing::goldenReceipt(invoice + ".Rec")) << c.name;
    }
}

TEST_F(ReceiptLayoutTest, CompletionWritesTheReceiptKindItsSaleCarriesOrTheFirmsInvoice)
{
    // Only the tax invoices print this moment; the ordinary receipts are not given it and rely on
    // the date and time in the sale.
    const clock::LocalDateTime now = clock::makeLocalDateTime({2026, 12, 17, 8, 15, 32, 0});
    // Invoices 1041 and 1044 take the ordinary path, 1045 and 1047 the firm's. The sale of 1041
    // leaves receiptKind at its default, which must give the same file as the explicit kind in the
    // test above.
    for (const sale::CompletedSale& sale : {testing::cashSale(), testing::codSale(), testing::firmInvoice(),
                                            testing::accentedFirmInvoice()}) {
        writeCompletionReceipt(sale, now, exampleSettings());
        const std::string invoice = sale.receipt.Invoice;
        EXPECT_EQ(receiptFile(invoice), testing::goldenReceipt(invoice + ".Rec")) << invoice;
    }
}

struct ItemCase {
    const char* rule;
    sale::CompletedSaleLine line;
    const char* expected;
};

TEST_F(ReceiptLayoutTest, ItemLinesCutDescriptionsButNeverOtherColumns)
{
    const text::Currency price = text::Currency::fromDouble(6.28);
    const text::Currency amount = text::Currency::fromDouble(100);
    // Each expected line is 40 columns: 7 for pump and hose, 13 for the description, a blank, then
    // the quantity from column 22 and the amount ending in column 40. On a pump line the price
    // shares the 13 columns, so UNLEADED 95 becomes UNLEADE-6.28, while a shop line has all 13 for
    // its name.
    const ItemCase cases[] = {
        {"pump line", testing::unleadedLine(), " 5  1  UNLEADE-6.28  15.92        100.00"},
        {"shop line", testing::engineOilLine(), "       ENGINE OIL 50 2.00          79.98"},
        {"13 characters stay whole", shopLine("ABCDEFGHIJKLM", "1.00", amount),
         "       ABCDEFGHIJKLM 1.00         100.00"},
        {"14 characters are cut to 13", shopLine("ABCDEFGHIJKLMN", "1.00", amount),
         "       ABCDEFGHIJKLM 1.00         100.00"},
        {"fuel of 8 characters is cut to 7", pumpLine("5", "1", "PETROL93", price, "1.00", amount),
         " 5  1  PETROL9-6.28  1.00         100.00"},
        {"short fuel names carry the price too", pumpLine("5", "1", "LRP", price, "1.00", amount),
         " 5  1  LRP-6.28      1.00         100.00"},
        {"a long quantity shifts the amount", shopLine("OIL", "1234.50", amount),
         "       OIL           1234.50      100.00"},
        {"two-digit pump and hose fill their columns", pumpLine("12", "10", "LRP", price, "1.00", amount),
         " 12 10 LRP-6.28      1.00         100.00"},
        {"thousands are separated", shopLine("OIL", "1.00", text::Currency::fromDouble(1234.5)),
         "       OIL           1.00       1,234.50"},
    };
    for (const ItemCase& c : cases) EXPECT_EQ(receiptItemLine(c.line), c.expected) << c.rule;
}

TEST_F(ReceiptLayoutTest, DiscountedAccountVehicleLinesLeaveOutAddressAndVatNumber)
{
    ReceiptSettings settings = exampleSettings();
    settings.AskReg = true;
    // discountedSale fills in Address and VatNum, so their missing lines come from the Debtor
    // closing and not from empty fields.
    const ReceiptLines lines =
        receiptClosingLines(testing::discountedSale(), {sale::ReceiptClosing::Debtor, true}, settings);
    auto count = [&](std::string_view start) {
        // A match on the start of the line tells "Vat Nu :" from "Vat Nu. :", which differ at the
        // dot.
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    };
    EXPECT_EQ(count("Reg nu.  :"), 1);
    EXPECT_EQ(count("Driver   :"), 1);
    EXPECT_EQ(count("Address :"), 0);
    EXPECT_EQ(count("Vat Nu :"), 0);
    EXPECT_EQ(count("Vat Nu. :"), 1);  // the account block's own line
}

TEST_F(ReceiptLayoutTest, TaxInvoiceItemAreaIsFilledToElevenLines)
{
    const clock::LocalDateTime now = clock::makeLocalDateTime({2026, 12, 17, 8, 15, 32, 0});
    // One and three items need filling, 11 fit the area exactly and 12 go over it.
    for (std::size_t items : {1u, 3u, 11u, 12u}) {
        sale::CompletedSale sale = testing::firmInvoice();
        sale.lines.assign(items, testing::engineOilLine());
        const ReceiptLines lines = taxInvoiceAfrLines(sale, now, exampleSettings());
        // A line added to the header or the totals needs these two numbers changed as well.
        const std::size_t area = lines.size() - 15 - 3;  // header above, totals below
        EXPECT_EQ(area, std::max<std::size_t>(items, 11)) << items;
        // The header's blank lines hold two spaces, so only filler counts as an empty string: 10
        // for one item, 8 for three, none for 11 or 12.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()),
                  static_cast<long>(items < 11 ? 11 - items : 0))
            << items;
    }
}

}  // namespace
}  // namespace qem::till::core::receipt
