#pragma once
// The settings a receipt prints, read from the till's settings file each time a receipt is
// written.

#include "common/settings/qemposini.h"

#include <string>

namespace qem {

struct ReceiptSettings {
    std::string TillNumber;  // [Main] TillNumber
    bool AskReg = false;     // [Main] AskReg: print the vehicle lines
    std::string VAT;         // [Company] VAT
    std::string Company;     // [Company] Company
    std::string Telephone;   // [Company] Telephone
    std::string Adress;      // [Company] Adress
    std::string City;        // [Company] City
    // [Receipt] WebAddress: the maker's web address under the header.
    std::string WebAddress{qempos::Receipt::WebAddress.def};
    std::string ReceiptMessage;  // [Receipt] Message: the last line of every receipt
};

ReceiptSettings loadReceiptSettings(const QemPosIniFile& file);

}  // namespace qem
