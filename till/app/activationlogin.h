#pragma once
// The cashier log-in that the main screen's activation runs: it takes over the cashier still
// logged in or asks for a log-in where one is required, and leaves the outcome in the cashier
// session (CashierName, PollingEnabled).

#include <functional>

namespace qem::till::app {

using ActivationLogin = std::function<void()>;

}  // namespace qem::till::app
