/*
 * Copies the settings a receipt prints into a plain struct, so the code that lays out a receipt
 * needs no access to the ini file.
 */
#include "till/core/receipt/receiptsettings.h"

namespace qem::till::core::receipt {

ReceiptSettings loadReceiptSettings(const qem::settings::QemPosIniFile& file)
{
    namespace k = settings::qempos;
    ReceiptSettings settings;
    settings.TillNumber = file.read(k::Main::TillNumber);
    settings.AskReg = file.read(k::Main::AskReg);
    settings.VAT = file.read(k::Company::VAT);
    settings.Company = file.read(k::Company::Company);
    settings.Telephone = file.read(k::Company::Telephone);
    settings.Adress = file.read(k::Company::Adress);
    settings.City = file.read(k::Company::City);
    // Replaces the struct's own default, which survives only in settings built without this
    // function.
    settings.WebAddress = file.read(k::Receipt::WebAddress);
    settings.ReceiptMessage = file.read(k::Receipt::Message);
    return settings;
}

}  // namespace qem::till::core::receipt
