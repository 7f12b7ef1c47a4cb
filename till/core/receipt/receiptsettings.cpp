#include "till/core/receipt/receiptsettings.h"

#include "platform/ini/inifile.h"

namespace qem {

ReceiptSettings loadReceiptSettings(const IniFile& file)
{
    ReceiptSettings settings;
    settings.TillNumber = file.readString("Main", "TillNumber");
    settings.AskReg = file.readBool("Main", "AskReg", false);
    settings.VAT = file.readString("Company", "VAT");
    settings.Company = file.readString("Company", "Company");
    settings.Telephone = file.readString("Company", "Telephone");
    settings.Adress = file.readString("Company", "Adress");
    settings.City = file.readString("Company", "City");
    settings.WebAddress = file.readString("Receipt", "WebAddress", ReceiptSettings::DefaultWebAddress);
    settings.ReceiptMessage = file.readString("Receipt", "Message");
    return settings;
}

}  // namespace qem
