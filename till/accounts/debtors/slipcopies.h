#pragma once
// Debtor slips and receipts come in several copies: [Main] DebtSlips of them (at least one), with
// a pause of [Main] DebtSlipsDelay milliseconds between two, on the till's clock.

#include "platform/clock/clock.h"

#include <chrono>
#include <functional>

namespace qem::till::accounts::debtors {

struct SlipCopies {
    int copies = 1;
    std::chrono::milliseconds pause{0};
};

// [Main] DebtSlips and DebtSlipsDelay, read now.
SlipCopies readSlipCopies();

// Runs `printOne` once per copy, pausing between copies.
void printCopies(const SlipCopies& slips, clock::Clock& clock, const std::function<void()>& printOne);

}  // namespace qem::till::accounts::debtors
