#pragma once
// The settings a receipt prints, read from the till's settings file each time a receipt is
// written.

#include "common/settings/qemposini.h"

#include <string>

namespace qem::till::core::receipt {

struct ReceiptSettings {
    std::string TillNumber;  // [Main] TillNumber
    bool AskReg = false;     // [Main] AskReg: print the vehicle lines
    std::string VAT;         // [Company] VAT
    std::string Company;     // [Company] Company
    std::string Telephone;   // [Company] Telephone
    std::string Adress;      // [Company] Adress
    std::string City;        // [Company] City
    // [Receipt] WebAddress: the maker's web address under the header.
    std::string WebAddress{qem::settings::qempos::Receipt::WebAddress.def};
    std::string ReceiptMessage;  // [Receipt] Message: the last line of every receipt
};

ReceiptSettings loadReceiptSettings(const qem::settings::QemPosIniFile& file);

}  // namespace qem::till::core::receipt
