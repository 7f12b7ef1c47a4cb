/*
 * Builds the firm's tax invoice as a list of text lines: header, one row per sale line, filler,
 * then totals. Nothing is calculated here; amounts come ready from the sale and are only
 * formatted. The item columns hold because their fields are padded and cut to fixed widths, so a
 * changed width must be matched in the headings.
 */
#include "till/core/receipt/taxinvoiceafr.h"

#include "platform/text/dateformat.h"
#include "platform/text/padding.h"
#include "till/core/receipt/padcut.h"
#include "till/core/receipt/receiptmoney.h"

namespace qem::till::core::receipt {
namespace {

using sale::PrintReceipt;

// Two blanks and 78 dashes make the full 80 columns.
const std::string Rule = "  " + std::string(78, '-');

void appendHeader(ReceiptLines& lines, const PrintReceipt& r, clock::LocalDateTime startedAt,
                  const ReceiptSettings& settings, const text::RegionalSettings& regional)
{
    // These are 15 lines whatever the sale holds, a number the layout test relies on. The invoice
    // number and CodTel are not cut here, which shifts nothing because each ends its line.
    lines.insert(lines.end(), {
        "  ",
        "  ",
        "   " + dateToStr(startedAt, regional) + "    " + timeToStr(startedAt, regional) +
            "     BELASTING FAKTUUR  #  " + r.Invoice,
        "  ",
        "                       BETALINGS METODE :  " + text::PadRight(r.InvPayMethod, 30),
        "  ",
        "  " + PadCutRight(settings.Company, 25) + " " + "FOLIO NR.   : " + PadCutRight(r.Folio, 6) + "        " +
            "REK NR.   : " + PadCutRight(r.RekNu, 14),
        "  " + PadCutRight(settings.Adress, 25) + " " + "KLIENT REF. : " + PadCutRight(r.AccNum, 6) + "  " +
            PadCutRight(r.AccName, 28),
        "  " + PadCutRight(settings.City, 25) + " " + "BTW NR.     : " + PadCutRight(r.InvVatNum, 10) + "    " +
            "TEL.NR.   : " + r.CodTel,
        "  TEL. NR.: " + PadCutRight(settings.Telephone, 15) + " " + "REG NR.     : " + PadCutRight(r.RegNum, 12) +
            "  " + "ODO METER : " + PadCutRight(r.OdoMeter, 9) + " ",
        "  BTW NR. : " + PadCutRight(settings.VAT, 15) + " " + "JOGGIE      : " + PadCutRight(r.Joggie, 14) +
            "ORDER NR. : " + PadCutRight(r.OrderNum, 12),
        "  " + std::string(25, ' ') + " " + "KLIENT NAAM : " + PadCutRight(r.InvDriverNum, 6) + " " +
            PadCutRight(r.InvDriverName, 30),
        Rule,
        "  PRODUK KODE  POMP    OMSKRYWING          EENHEIDS PRYS     AANTAL      BEDRAG",
        Rule,
    });
}

}  // namespace

ReceiptLines taxInvoiceAfrLines(const sale::CompletedSale& sale, clock::LocalDateTime startedAt,
                                const ReceiptSettings& settings, const text::RegionalSettings& regional)
{
    auto money = [&](text::Currency value) { return receiptMoney(value, regional); };
    const PrintReceipt& r = sale.receipt;
    ReceiptLines lines;
    appendHeader(lines, r, startedAt, settings, regional);
    for (const sale::CompletedSaleLine& line : sale.lines) {
        // PadCutLeft puts one blank before its width, so the numbers take 11, 11 and 13 columns
        // and a row is 2 + 15 + 6 + 21 + 11 + 11 + 13 = 79 wide, the same as the headings.
        lines.push_back("  " + PadCutRight(line.InvLineCode, 15) + PadCutRight(line.Pump, 6) +
                        PadCutRight(line.Description, 21) + PadCutLeft(money(line.InvLinePrice), 10) +
                        PadCutLeft(line.InvLineQty, 10) + PadCutLeft(money(line.Amount), 12));
    }
    // Keeps the totals at the same height on short invoices: 3 items get 8 empty lines. With 12
    // items none are added and the totals move down.
    for (auto count = sale.lines.size(); count < TaxInvoiceItemArea; ++count) lines.emplace_back();
    const std::string indent = "     ";
    const std::string gap = "       ";
    lines.push_back(indent + "SUB TOTAAL     : " + PadCutLeft(money(r.InvSubTotal), 12) + gap +
                    "BEDRAG BETAALBAAR : " + PadCutLeft(money(r.InvAmountDue), 12));
    lines.push_back(indent + "PLUS BTW       : " + PadCutLeft(money(r.InvVatTotal), 12) + gap +
                    "BEDRAG AANGEBIED  : " + PadCutLeft(money(r.InvTendered), 12));
    // TOTAAL repeats the amount due, which includes the VAT: 160.85 + 24.13 = 184.98 in the
    // example invoice.
    lines.push_back(indent + "TOTAAL         : " + PadCutLeft(money(r.InvAmountDue), 12) + gap +
                    "KLEINGELD         : " + PadCutLeft(money(r.InvChange), 12));
    return lines;
}

}  // namespace qem::till::core::receipt
