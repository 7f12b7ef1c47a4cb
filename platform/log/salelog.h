#pragma once
// Sale.Log: the current shift's trace of pump sales and driver events. Every writer swallows its
// failures, because a trace must never stop a sale or a poll.

#include "platform/clock/clock.h"

#include <functional>
#include <string>
#include <string_view>

namespace qem::log {

class SaleLog {
public:
    static constexpr std::string_view TillPath = "C:\\QemPos\\TempData\\Sale.Log";

    explicit SaleLog(const clock::Clock& clock, std::string stationPath = std::string(TillPath));

    // "time PUMP NU : 12 AMOUNT :   123.45  LITERS :    15.20 PPL :   8.12 COMMENT : text";
    // amount and price with the regional currency decimals, litres with two.
    void WriteSaleLog(int pump, std::string_view comment, double amount, double litres,
                      double pricePerLitre) const noexcept;
    // "time PUMP NU :  3 HOSE NU :  12   text"
    void WritePumpHoseLog(int pump, int hose, std::string_view text) const noexcept;
    // "time  text"
    void WriteSaleLogText(std::string_view text) const noexcept;

    // Empties the log at the shift close; a missing log stays missing.
    void ClearSaleLog() const noexcept;

private:
    // Builds the line after the time stamp and appends it; any failure is swallowed.
    void writeLine(const std::function<std::string()>& afterTime) const noexcept;

    const clock::Clock* clock_;
    std::string stationPath_;
};

}  // namespace qem::log
