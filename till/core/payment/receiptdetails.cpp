/*
 * Carries the details typed for a receipt into the open sale and applies the rule on an empty
 * registration. FormActivate has to run first, because forceReg_ is false until it has read the
 * setting and an empty field would then pass.
 */
#include "till/core/payment/receiptdetails.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::core::payment {

void ReceiptDetails::FormActivate()
{
    sale_.ReceiptData.VatNum.clear();
    sale_.ReceiptData.Address.clear();
    forceReg_ = tillSettingsFile().read(qem::settings::qempos::Main::ForceReg);
}

bool ReceiptDetails::registrationMayBeLeft(std::string_view registration) const
{
    if (!forceReg_ || !registration.empty())
        return true;
    sale_.environment().prompter.error(NoRegistrationMessage);
    return false;
}

void ReceiptDetails::BitBtn1Click(const ReceiptDetailTexts& typed)
{
    sale::PrintReceipt& r = sale_.ReceiptData;
    r.RegNum = typed.registration;
    r.DriverName = typed.driver;
    r.OdoMeter = typed.odometer;
    // Driver and odometer are held in two places, the record and the receipt texts, and must be
    // written to both to agree.
    sale_.receiptTexts.ReceiptDriver = typed.driver;
    sale_.receiptTexts.ReceiptOdometer = typed.odometer;
    r.OrderNum = typed.orderNumber;
    r.VatNum = typed.vatNumber;
    r.Address = typed.address;
}

bool receiptDetailsAsked() { return tillSettingsFile().read(qem::settings::qempos::Main::AskReg); }

}  // namespace qem::till::core::payment
