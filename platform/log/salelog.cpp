/*
 * Formats sale, hose and plain text events as lines for Sale.Log and appends them. The public
 * writers hand writeLine() a function that builds the part after the time, so formatting and file
 * access both run inside its one try block. Nothing is reported to the caller.
 */
#include "platform/log/salelog.h"

#include "platform/log/logfile.h"
#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/padding.h"

#include <filesystem>

namespace qem::log {
namespace {

// Enough digits for 1234567.500, which has seven before the point and three after it.
constexpr int Precision = 10;
constexpr int LitreDecimals = 2;

std::string fixed(double value, int decimals)
{
    return floatToStrF(value, text::FloatFormat::Fixed, Precision, decimals);
}

}  // namespace

SaleLog::SaleLog(const clock::Clock& clock, std::string stationPath)
    : clock_(&clock), stationPath_(std::move(stationPath))
{
}

void SaleLog::WriteSaleLog(int pump, std::string_view comment, double amount, double litres,
                           double pricePerLitre) const noexcept
{
    // The text is built inside the lambda because an exception thrown directly in this noexcept
    // method would end the program.
    writeLine([&] {
        // Read per line, so a change of the regional settings shows in the next sale. Litres keep
        // their own fixed number of decimals.
        const int currencyDecimals = text::RegionalSettings::current().currencyDecimals;
        return " PUMP NU :" + text::PadLeft(std::to_string(pump), 2) +
               " AMOUNT :" + text::PadLeft(fixed(amount, currencyDecimals), 8) +
               "  LITERS :" + text::PadLeft(fixed(litres, LitreDecimals), 8) +
               " PPL :" + text::PadLeft(fixed(pricePerLitre, currencyDecimals), 6) +
               " COMMENT : " + std::string(comment);
    });
}

void SaleLog::WritePumpHoseLog(int pump, int hose, std::string_view text) const noexcept
{
    writeLine([&] {
        return " PUMP NU : " + text::PadLeft(std::to_string(pump), 2) +
               " HOSE NU : " + text::PadLeft(std::to_string(hose), 2) + "   " + std::string(text);
    });
}

void SaleLog::WriteSaleLogText(std::string_view text) const noexcept
{
    writeLine([&] { return "  " + std::string(text); });
}

void SaleLog::ClearSaleLog() const noexcept
{
    try {
        const std::filesystem::path file = paths::resolve(stationPath_);
        // replace() would create a missing file, so it is called only for an existing one.
        if (std::filesystem::exists(file))
            logfile::replace(file, "");
    } catch (...) {
    }
}

void SaleLog::writeLine(const std::function<std::string()>& afterTime) const noexcept
{
    try {
        // The builders bring their own leading blanks; nothing is put between the time and their
        // text.
        std::string line = text::timeToStr(clock_->now()) + afterTime();
        line += logfile::LineEnd;
        logfile::append(paths::resolve(stationPath_), line);
    } catch (...) {
    }
}

}  // namespace qem::log
