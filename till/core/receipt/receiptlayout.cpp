/*
 * Turns a completed sale into the text lines of its receipt. saleReceiptLines joins the header,
 * one line per sale line and the closing block, in that order. The closing block is assembled by
 * small helpers that append to one shared list, so the order of their calls is the order on paper.
 * The receipt kind and the AskReg setting decide which helpers run, and amounts pass through
 * Money, so they share one regional format.
 */
#include "till/core/receipt/receiptlayout.h"

#include "platform/text/characters.h"
#include "platform/text/padding.h"
#include "till/core/receipt/receiptmoney.h"

namespace qem::till::core::receipt {
namespace {

using sale::CompletedSale;
using sale::PrintReceipt;

const std::string Dashes(40, '-');
const std::string Underscores(40, '_');
constexpr const char* Blank2 = "  ";
// Fills the whole description column of 13.
constexpr int ShopDescriptionWidth = 13;
// 7 characters, a dash and a price of five such as 22.49 make 13, the width of the description
// column. Changing one of these widths means changing the others.
constexpr int FuelDescriptionWidth = 7;

// Formats amounts for one receipt. It keeps only a reference, so the regional settings must
// outlive it; the functions below create it as a local for the length of one call.
class Money {
public:
    explicit Money(const text::RegionalSettings& regional) : regional_(regional) {}

    std::string operator()(text::Currency value) const { return receiptMoney(value, regional_); }
    std::string operator()(double value) const { return receiptMoney(value, regional_); }
    // A closing-block amount: the currency symbol, a blank and the amount filled to width 8.
    std::string column(text::Currency value) const
    {
        // With the symbol R, 100.00 becomes "R", a blank, then two more blanks and "100.00". An
        // amount longer than 8 characters is kept whole and widens the line.
        return regional_.currencySymbol + " " + text::PadLeft((*this)(value), 8);
    }
    const std::string& symbol() const { return regional_.currencySymbol; }

private:
    const text::RegionalSettings& regional_;
};

void append(ReceiptLines& lines, std::initializer_list<std::string> more)
{
    lines.insert(lines.end(), more);
}

void appendTotals(ReceiptLines& lines, const CompletedSale& sale, const Money& money)
{
    // Total comes from the sale's running total, while the tendered amount and the change come
    // from the receipt record.
    const PrintReceipt& r = sale.receipt;
    append(lines, {"                 Total : " + money.column(sale.totals.runningTotal),
                   text::PadLeft(r.PayType + " Tendered : ", 24) + money.column(r.Tendered),
                   "                Change : " + money.column(r.Change)});
}

// Replaces the plain totals on a discounted account sale. The discount and the invoice total are
// worked out here: a pump total of 100.00, discounted to 95.00, with 20.00 of sundries prints a
// discount of 5.00 and an invoice total of 115.00. The PPL line shows the price left after the
// discount, so 22.49 less 0.50 prints 21.99. Litres are rounded like money: with two decimals
// 4.447 prints as 4.45.
void appendDebtorTotals(ReceiptLines& lines, const PrintReceipt& r, const Money& money)
{
    append(lines, {"              Pump Total : " + money.column(r.PumpTotal),
                   "             Liter Total :   " + text::PadLeft(money(r.Litres), 8),
                   "          PPL Discounted : " + money.column(r.PPL - r.PplDiscount),
                   "       Discount Received : " + money.column(r.PumpTotal - r.DiscountedPumpTotal),
                   "   Discounted Pump Total : " + money.column(r.DiscountedPumpTotal),
                   "            Sundry Total : " + money.column(r.SundryTotal),
                   "           Invoice Total : " + money.column(r.DiscountedPumpTotal + r.SundryTotal)});
}

void appendRegAndDriver(ReceiptLines& lines, const CompletedSale& sale)
{
    append(lines,
           {"Reg nu.  :" + text::PadLeft(sale.receipt.RegNum, 11) + " O/Number :" + sale.receipt.OrderNum,
            "Driver   :" + text::PadLeft(sale.texts.ReceiptDriver, 11) + " Odometer :" + sale.texts.ReceiptOdometer});
}

// Runs only when AskReg is on. A Debtor closing stops after the registration and driver lines;
// other closings add the address and the VAT number, each only when filled in.
void appendCarLines(ReceiptLines& lines, const CompletedSale& sale, sale::ReceiptClosing closing)
{
    appendRegAndDriver(lines, sale);
    if (closing == sale::ReceiptClosing::Debtor) return;
    if (!sale.receipt.Address.empty()) lines.push_back("Address :" + text::PadLeft(sale.receipt.Address, 70));
    if (!sale.receipt.VatNum.empty()) lines.push_back("Vat Nu :" + text::PadLeft(sale.receipt.VatNum, 30));
}

void appendSignature(ReceiptLines& lines, const CompletedSale& sale)
{
    append(lines, {Underscores, "Attendant :  " + sale.receipt.Attendant, Blank2});
}

void appendAccountBlock(ReceiptLines& lines, const CompletedSale& sale, const ReceiptSettings& settings)
{
    // With AskReg on, appendCarLines has already printed these two lines, so this test keeps them
    // from appearing twice.
    if (!settings.AskReg) appendRegAndDriver(lines, sale);
    append(lines, {Blank2, Blank2, Blank2, Underscores,
                   "Account :  " + sale.texts.ReceiptAccNum + "  " + sale.texts.ReceiptAccName,
                   "Vat Nu. :  " + sale.receipt.VatNum, Blank2, Blank2});
    appendSignature(lines, sale);
}

// The delivery fields are printed even when empty, so the block has the same number of lines for
// each COD sale. It ends with the attendant's signature, as the account block does.
void appendCodBlock(ReceiptLines& lines, const CompletedSale& sale)
{
    const PrintReceipt& r = sale.receipt;
    append(lines,
           {Underscores, "Delivery Details  ", "Acc Nu.  :" + text::PadLeft(r.CodAccNum, 5),
            "Acc Name   :" + text::PadLeft(r.CodAccName, 27), "Delivered To :" + text::PadLeft(r.CodDeliverTo, 25),
            "Adress   :" + text::PadLeft(r.CodAddress1, 29), "         :" + text::PadLeft(r.CodAddress2, 29),
            "Tel      :" + text::PadLeft(r.CodTel, 20), "Vech.Reg :" + text::PadLeft(r.CodVehicleReg, 20),
            "Ref Nu.  :" + text::PadLeft(r.CodRefNum, 20), Blank2, Blank2, Blank2, Underscores, Blank2, Blank2});
    appendSignature(lines, sale);
}

}  // namespace

// Gives twelve lines whatever the settings hold: an empty company, telephone or web address still
// takes its line. The last three are the column headings between dashes, so item lines must follow
// directly.
ReceiptLines receiptHeaderLines(std::string_view invoice, const ReceiptSettings& settings)
{
    return {Blank2,
            Blank2,
            "        TAX INVOICE  #  " + std::string(invoice),
            "   ",
            "        VAT Number : " + settings.VAT,
            "        " + settings.Company,
            "        " + settings.Telephone,
            "ForeCourt Solution By Qem Technology",
            settings.WebAddress,
            Dashes,
            " P H   Desc.   PPL   Qty           Total",
            Dashes};
}

std::string receiptItemLine(const sale::CompletedSaleLine& line, const text::RegionalSettings& regional)
{
    const Money money(regional);
    // An empty pump marks a shop line, which shows its description alone. A fuel line gives up
    // part of the description for the price: "UNLEADED 95" at 22.49 becomes "UNLEADE-22.49".
    const std::string description =
        line.Pump.empty() ? std::string(text::leadingCharacters(line.Description, ShopDescriptionWidth))
                          : std::string(text::leadingCharacters(line.Description, FuelDescriptionWidth)) + "-" +
                                money(line.PPL);
    // The widths add up to 1 + 2 + 2 + 13 + 7 + 10 = 35 characters when each text fits. The
    // quantity is printed as the line carries it, so 4.447 litres keep their three decimals here.
    return " " + text::PadRight(line.Pump, 2) + text::PadRight(line.Hose, 2) + text::PadRight(description, 13) +
           text::PadRight(line.Quantity, 7) + text::PadLeft(money(line.Amount), 10);
}

ReceiptLines receiptClosingLines(const CompletedSale& sale, sale::ReceiptKind kind, const ReceiptSettings& settings,
                                 const text::RegionalSettings& regional)
{
    const Money money(regional);
    const PrintReceipt& r = sale.receipt;
    ReceiptLines lines{Dashes, "   VAT    " + money.symbol() + "  " + money(sale.totals.runningVat), Dashes};
    // The two totals blocks exclude each other.
    if (kind.closing == sale::ReceiptClosing::Debtor) {
        appendDebtorTotals(lines, r, money);
    } else {
        appendTotals(lines, sale, money);
    }
    // The till, date and time columns take 13 + 1 + 11 + 1 + 11 = 37 characters, within the 40 of
    // the dashes.
    append(lines, {Dashes,
                   text::PadRight(settings.TillNumber, 13) + " " + text::PadLeft(r.SaleDate, 11) + " " +
                       text::PadLeft(r.SaleTime, 11),
                   Dashes, "Cashier  :" + text::PadLeft(sale.cashier, 11) + " Shift : " + std::to_string(sale.shift),
                   "Attendant:" + text::PadLeft(r.Attendant, 11) + " Payment:" + r.PayType});
    if (settings.AskReg) appendCarLines(lines, sale, kind.closing);
    // COD is tested first, so a COD sale that is also an account receipt gets only the delivery
    // block and one signature. A Debtor closing can still be followed by the account block.
    if (kind.closing == sale::ReceiptClosing::Cod) {
        appendCodBlock(lines, sale);
    } else if (kind.accountReceipt) {
        appendAccountBlock(lines, sale, settings);
    }
    // Added last for each kind of receipt, as an empty line when no message is set.
    lines.push_back(settings.ReceiptMessage);
    return lines;
}

// The invoice number in the header comes from the sale itself, and the same regional settings go
// to the items and the closing block, so their amounts match in format. A sale without lines still
// gets its header and closing block.
ReceiptLines saleReceiptLines(const CompletedSale& sale, sale::ReceiptKind kind, const ReceiptSettings& settings,
                              const text::RegionalSettings& regional)
{
    ReceiptLines lines = receiptHeaderLines(sale.receipt.Invoice, settings);
    for (const sale::CompletedSaleLine& line : sale.lines) lines.push_back(receiptItemLine(line, regional));
    const ReceiptLines closing = receiptClosingLines(sale, kind, settings, regional);
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}

}  // namespace qem::till::core::receipt
