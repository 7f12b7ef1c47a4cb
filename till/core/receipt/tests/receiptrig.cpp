/*
 * Sets up the table and settings file that a receipt print reads, names two printers to the
 * spooler, and lets tests add a receipt row and ask whether it has been marked as printed. Both
 * row helpers open RepRec afresh, so the check sees what the printer has stored.
 */
#include "till/core/receipt/tests/receiptrig.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/create.h"
#include "tables/fieldnames.h"

namespace qem::till::core::receipt::testing {

ReceiptRig::ReceiptRig()
{
    // The shift's folder first: it makes C:\QemPos for the settings file too.
    tables::createFolder(tables::Folder::TempData);
    tables::createTable(tables::Folder::TempData, "RepRec");
    ini::IniFile settings("C:\\QemPos\\QemPos.Ini");
    settings.writeString("Printers", "Receipt", "Slip");
    settings.writeString("Printers", "Drop", "DropSlip");
    settings.writeString("Printers", "PType1", "Epson TM - U 200");
    settings.writeBool("Printers", "SPrn1", true);
    spooler.addPrinter("Slip");
    spooler.addPrinter("DropSlip");
}

void ReceiptRig::addReceiptRecord(const std::string& invoice, const std::string& time, text::Currency total)
{
    namespace f = field::RepRec;
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    repRec.append();
    repRec.fieldByName(f::Invoice).setAsString(invoice);
    repRec.fieldByName(f::Time).setAsString(time);
    repRec.fieldByName(f::Pump).setAsString("5");
    repRec.fieldByName(f::Attendant).setAsString("JOHN");
    repRec.fieldByName(f::Total).setAsMoney({total.raw()});
    repRec.fieldByName(f::Tendered).setAsMoney({total.raw()});
    repRec.fieldByName(f::PayType).setAsString("Cash");
    repRec.fieldByName(f::Reprint).setAsBoolean(false);
    repRec.post();
    repRec.close();
}

// False both for an unmarked row and for an invoice with no row; the && keeps the field from being
// read when no row was found.
bool ReceiptRig::recordedAsPrinted(const std::string& invoice)
{
    db::Table repRec("TempData", "RepRec");
    // findKey searches by the active index, here the one on the invoice.
    repRec.setIndexName("Inv");
    repRec.open();
    return repRec.findKey({db::Value::text(invoice)}) && repRec.fieldByName(field::RepRec::Reprint).asBoolean();
}

}  // namespace qem::till::core::receipt::testing
