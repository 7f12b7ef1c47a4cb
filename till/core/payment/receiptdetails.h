#pragma once
// What the receipt details dialog TfrmCarDetails does to the sale being rung off: its activation
// empties the VAT number and address of the receipt record and reads [Main] ForceReg; its OK copies
// the six typed texts into the record and the receipt texts, replacing what they held. The
// details belong to one sale: the completion clears them once its receipt is written.

#include "till/core/sale/opensale.h"

#include <string>
#include <string_view>

namespace qem::till::core::payment {

// The six fields of the dialog, as typed.
struct ReceiptDetailTexts {
    std::string registration;  // edRegistration, 12, upper case
    std::string driver;        // edDriver, 20, upper case
    std::string orderNumber;   // edON, 10
    std::string odometer;      // edOdometer, 10
    std::string address;       // edAdress, 70
    std::string vatNumber;     // edVat, 30
};

class ReceiptDetails {
public:
    static constexpr const char* NoRegistrationMessage = "Please Supply Registration Number";

    // `sale` must outlive this object.
    explicit ReceiptDetails(sale::OpenSale& sale) : sale_(sale) {}

    void FormActivate();
    bool forceReg() const { return forceReg_; }
    // Leaving the registration field by the keyboard: false (the message shown) while ForceReg
    // holds and the field is empty; the focus then stays there.
    bool registrationMayBeLeft(std::string_view registration) const;
    // OK: the texts into the receipt record and the receipt texts, empty ones too.
    void BitBtn1Click(const ReceiptDetailTexts& typed);

private:
    sale::OpenSale& sale_;
    bool forceReg_ = false;
};

// AskReceiptDetails: [Main] AskReg, read at each call.
bool receiptDetailsAsked();

}  // namespace qem::till::core::payment
