/*
 * Builds the sales and settings that the receipt tests print, and reads the golden files they
 * compare with. baseSale and the line helpers fill the common parts, then each sale adds its
 * totals as literals. Nothing recalculates them, so a changed line needs its totals and golden
 * file changed too. VAT in these figures is the 15% contained in the total, total * 15 / 115.
 */
#include "till/core/receipt/tests/receiptexamples.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qem::till::core::receipt::testing {
namespace {

text::Currency money(const char* text)
{
    return text::Currency::fromDouble(std::stod(text));
}

// Date and time are fixed because the golden files are compared byte for byte.
sale::CompletedSale baseSale(std::string invoice, std::string payType)
{
    sale::CompletedSale sale;
    sale.receipt.Invoice = std::move(invoice);
    sale.receipt.PayType = std::move(payType);
    sale.receipt.SaleDate = "2026/12/17";
    sale.receipt.SaleTime = "08:15:32 AM";
    sale.receipt.Attendant = "JOHN";
    sale.cashier = "ANNA";
    sale.shift = 12;
    return sale;
}

// Fills both sale.receipt and sale.texts, since the vehicle details are divided between them.
// Whether they are printed also depends on AskReg and the receipt's closing.
void addVehicle(sale::CompletedSale& sale)
{
    sale.receipt.RegNum = "CA 123-456";
    sale.receipt.OrderNum = "ORD77";
    sale.receipt.Address = "12 MAIN ROAD, KEMPTON PARK";
    sale.receipt.VatNum = "4987654321";
    sale.texts.ReceiptDriver = "P NKOSI";
    sale.texts.ReceiptOdometer = "120345";
    sale.texts.ReceiptAccNum = "ACC001";
    sale.texts.ReceiptAccName = "NKOSI TRANSPORT";
}

}  // namespace

ReceiptSettings exampleSettings()
{
    // AskReg and WebAddress keep the struct's defaults; a test that wants the vehicle lines sets
    // AskReg itself.
    ReceiptSettings settings;
    settings.TillNumber = "FC  1 - A";
    settings.VAT = "4123456789";
    settings.Company = "QEM DEMO STATION";
    settings.Telephone = "011 555 0100";
    settings.Adress = "1 MAIN ROAD";
    settings.City = "PRETORIA";
    settings.ReceiptMessage = "THANK YOU - DRIVE SAFELY";
    return settings;
}

// Pump and Hose stay empty, and the item line then has blanks in their columns.
sale::CompletedSaleLine shopLine(std::string description, std::string quantity, text::Currency amount)
{
    sale::CompletedSaleLine line;
    line.Description = std::move(description);
    line.Quantity = std::move(quantity);
    line.Amount = amount;
    return line;
}

sale::CompletedSaleLine pumpLine(std::string pump, std::string hose, std::string description, text::Currency ppl,
                                 std::string quantity, text::Currency amount)
{
    sale::CompletedSaleLine line = shopLine(std::move(description), std::move(quantity), amount);
    line.Pump = std::move(pump);
    line.Hose = std::move(hose);
    line.PPL = ppl;
    return line;
}

sale::CompletedSaleLine unleadedLine()
{
    // 15.92 * 6.28 is 99.98, yet the amount is given as 100.00, so a layout that recomputed it
    // would not match the golden file.
    sale::CompletedSaleLine line = pumpLine("5", "1", "UNLEADED 95", money("6.28"), "15.92", money("100.00"));
    // The tax invoice takes code, price and quantity from the Inv fields, not from PPL and
    // Quantity, so both sets are filled with the same figures.
    line.InvLineCode = "UNLEADED 95";
    line.InvLinePrice = money("6.28");
    line.InvLineQty = "15.92";
    return line;
}

sale::CompletedSaleLine engineOilLine()
{
    // 2.00 at 39.99 makes 79.98.
    sale::CompletedSaleLine line = shopLine("ENGINE OIL 500ML", "2.00", money("79.98"));
    line.InvLineCode = "1001";
    line.InvLinePrice = money("39.99");
    line.InvLineQty = "2.00";
    return line;
}

sale::CompletedSale cashSale()
{
    sale::CompletedSale sale = baseSale("1041", "Cash");
    sale.lines = {unleadedLine(), engineOilLine()};
    // 179.98 * 15 / 115 = 23.48, and the change below is 200.00 - 179.98 = 20.02.
    sale.totals.runningVat = money("23.48");
    sale.totals.runningTotal = money("179.98");
    sale.receipt.Tendered = money("200.00");
    sale.receipt.Change = money("20.02");
    return sale;
}

sale::CompletedSale accountSale()
{
    sale::CompletedSale sale = baseSale("1042", "Debtor");
    // 40.00 * 7.05 = 282.00, of which 282.00 * 15 / 115 = 36.78 is VAT.
    sale.lines = {pumpLine("12", "2", "DIESEL 50PPM", money("7.05"), "40.00", money("282.00"))};
    sale.totals.runningVat = money("36.78");
    sale.totals.runningTotal = money("282.00");
    sale.receipt.Tendered = money("282.00");
    addVehicle(sale);
    return sale;
}

sale::CompletedSale discountedSale()
{
    sale::CompletedSale sale = baseSale("1043", "Debtor");
    sale.lines = {unleadedLine(), engineOilLine()};
    sale.totals.runningVat = money("23.27");
    sale.totals.runningTotal = money("178.39");
    // The discount is 15.92 * 0.10 = 1.59, which takes the pump total from 100.00 to 98.41; with
    // 79.98 of shop goods that gives the 178.39 above. The sale lines keep their undiscounted
    // amounts.
    sale.receipt.PumpTotal = money("100.00");
    sale.receipt.Litres = 15.92;
    sale.receipt.PPL = money("6.28");
    sale.receipt.PplDiscount = money("0.10");
    sale.receipt.DiscountedPumpTotal = money("98.41");
    sale.receipt.SundryTotal = money("79.98");
    addVehicle(sale);
    return sale;
}

sale::CompletedSale codSale()
{
    sale::CompletedSale sale = baseSale("1044", "COD Account");
    // writeCompletionReceipt reads the kind from the sale, so it is derived here from the same pay
    // type as baseSale was given.
    sale.receiptKind = sale::completionReceiptKind("COD Account");
    sale.lines = {shopLine("ENGINE OIL 500ML", "1.00", money("39.99"))};
    sale.totals.runningVat = money("5.22");
    sale.totals.runningTotal = money("39.99");
    sale.receipt.Tendered = money("39.99");
    sale.receipt.CodAccNum = "C17";
    sale.receipt.CodAccName = "BUILDRITE";
    sale.receipt.CodDeliverTo = "S MOKOENA";
    sale.receipt.CodAddress1 = "5 DEPOT STREET";
    sale.receipt.CodAddress2 = "GERMISTON";
    sale.receipt.CodTel = "011 555 0199";
    sale.receipt.CodVehicleReg = "GP 44-21";
    sale.receipt.CodRefNum = "R-889";
    return sale;
}

sale::CompletedSale firmInvoice()
{
    sale::CompletedSale sale = baseSale("1045", "Debtor");
    sale.ulmaqMode = true;
    sale::PrintReceipt& r = sale.receipt;
    r.InvPayMethod = "REKENING";
    r.Folio = "F123";
    r.AccNum = "A77";
    r.AccName = "BOERE KOOPERASIE";
    r.InvVatNum = "4111222333";
    r.CodTel = "012 345 6789";
    r.RegNum = "BHX 123 L";
    r.OdoMeter = "45678";
    r.Joggie = "JOHN";
    r.OrderNum = "ORD9";
    r.InvDriverNum = "D12";
    r.InvDriverName = "P NKOSI";
    // The name has 36 characters for a 21-column field and prints as "A VERY LONG DESCRIPTI".
    sale::CompletedSaleLine longName = shopLine("A VERY LONG DESCRIPTION OF A PRODUCT", "1.00", money("5.00"));
    longName.InvLineCode = "2002";
    longName.InvLinePrice = money("5.00");
    longName.InvLineQty = "1.00";
    sale.lines = {unleadedLine(), engineOilLine(), longName};
    // The lines add up to 100.00 + 79.98 + 5.00 = 184.98, split into 160.85 and 24.13 VAT; 200.00
    // tendered leaves 15.02 change.
    r.InvSubTotal = money("160.85");
    r.InvVatTotal = money("24.13");
    r.InvAmountDue = money("184.98");
    r.InvTendered = money("200.00");
    r.InvChange = money("15.02");
    return sale;
}

sale::CompletedSale accentedSale()
{
    sale::CompletedSale sale = baseSale("1046", "Cash");
    sale.receipt.Attendant = "JOS\u00c9";
    sale.cashier = "REN\u00c9E";
    // The shop description has 18 characters and is cut to 13 on the item line. Its accented
    // letter falls inside the cut, so counting UTF-8 bytes instead of characters would lose one
    // letter more.
    sale.lines = {pumpLine("5", "1", "S\u00dcPER 95", money("6.28"), "15.92", money("100.00")),
                  shopLine("CR\u00c8ME SODA 2 LITRE", "1.00", money("24.99"))};
    sale.totals.runningVat = money("16.30");
    sale.totals.runningTotal = money("124.99");
    sale.receipt.Tendered = money("130.00");
    sale.receipt.Change = money("5.01");
    sale.receipt.RegNum = "CA 123-456";
    sale.receipt.OrderNum = "ORD78";
    sale.texts.ReceiptDriver = "FRAN\u00c7OIS";
    sale.texts.ReceiptOdometer = "120346";
    return sale;
}

sale::CompletedSale accentedFirmInvoice()
{
    // Starts from invoice 1045 and changes only the number and names, so the totals still hold.
    // The new description has 25 characters and is cut to 21.
    sale::CompletedSale sale = firmInvoice();
    sale.receipt.Invoice = "1047";
    sale.receipt.AccName = "BOERE KO\u00d6PERASIE M\u00c9LANIE";
    sale.receipt.Joggie = "JOS\u00c9";
    sale.lines[1].Description = "CR\u00c8ME SODA 2 LITRE BOTTLE";
    return sale;
}

std::string goldenReceipt(const std::string& fileName)
{
    // Binary mode keeps the line ends as stored, which a byte-for-byte comparison needs.
    std::ifstream in(std::filesystem::path(RECEIPT_GOLDEN_DIR) / fileName, std::ios::binary);
    // Naming the missing file tells more than a mismatch against an empty string.
    if (!in) throw std::runtime_error("no golden receipt " + fileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qem::till::core::receipt::testing
