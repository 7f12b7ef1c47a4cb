#pragma once
// The open sale's lines as the account books take them.

#include "domain/accounts/accountrows.h"
#include "till/core/sale/saletempline.h"

#include <vector>

namespace qem::till::accounts::debtors {

// Each line as the shift's and the permanent rows carry it, charged its counted amount.
std::vector<domain::accounts::AccountSaleLine> accountSaleLinesOf(const std::vector<core::sale::SaleTempLine>& lines);

}  // namespace qem::till::accounts::debtors
