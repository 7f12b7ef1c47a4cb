#pragma once
// The demo station's account customers: debtors with vehicles and transactions of the active
// period (one with grade discounts, one that pays at the till, one disabled, one at its credit
// limit) and COD customers; and, for the firm's mode, the firm's clients and their records.

namespace qem::testing::demo {

void seedAccounts();
// Switches the till to the firm's mode and gives it the firm's clients, as its import leaves them.
void seedFirmMode();
// Switches the till to the firm's mode alone: a second till, whose clients are the main till's.
void switchToFirmMode();

// Numbers the tests and the README name.
inline constexpr int kDemoDiscountAccount = 1001;
inline constexpr int kDemoPaysAtTillAccount = 1002;
inline constexpr int kDemoDisabledAccount = 1003;
inline constexpr int kDemoAtLimitAccount = 1004;
inline constexpr int kDemoCodAccount = 501;
inline constexpr int kDemoCodAutoPayAccount = 502;

}  // namespace qem::testing::demo
