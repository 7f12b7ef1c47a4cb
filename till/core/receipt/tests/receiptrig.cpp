#include "till/core/receipt/tests/receiptrig.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/create.h"

namespace qem::testing {

ReceiptRig::ReceiptRig()
{
    // The shift's folder first: it makes C:\QemPos for the settings file too.
    tables::createFolder(tables::Folder::TempData);
    tables::createTable(tables::Folder::TempData, "RepRec");
    IniFile settings("C:\\QemPos\\QemPos.Ini");
    settings.writeString("Printers", "Receipt", "Slip");
    settings.writeString("Printers", "Drop", "DropSlip");
    settings.writeString("Printers", "PType1", "Epson TM - U 200");
    settings.writeBool("Printers", "SPrn1", true);
    spooler.addPrinter("Slip");
    spooler.addPrinter("DropSlip");
}

void ReceiptRig::addReceiptRecord(const std::string& invoice, const std::string& time, Currency total)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    repRec.append();
    repRec.fieldByName("Invoice").setAsString(invoice);
    repRec.fieldByName("Time").setAsString(time);
    repRec.fieldByName("Pump").setAsString("5");
    repRec.fieldByName("Attendant").setAsString("JOHN");
    repRec.fieldByName("Total").setAsMoney({total.raw()});
    repRec.fieldByName("Tendered").setAsMoney({total.raw()});
    repRec.fieldByName("PayType").setAsString("Cash");
    repRec.fieldByName("Reprint").setAsBoolean(false);
    repRec.post();
    repRec.close();
}

bool ReceiptRig::recordedAsPrinted(const std::string& invoice)
{
    db::Table repRec("TempData", "RepRec");
    repRec.setIndexName("Inv");
    repRec.open();
    return repRec.findKey({db::Value::text(invoice)}) && repRec.fieldByName("Reprint").asBoolean();
}

}  // namespace qem::testing
