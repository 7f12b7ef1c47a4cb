/*
 * An unmoved totaliser is settled first, by exact comparison, and leaves the difference empty;
 * otherwise the movement less the litres picks the verdict.
 */
#include "till/forecourt/posting/totesverdict.h"

#include <cmath>

namespace qem::till::forecourt::posting {
namespace {

constexpr double Tolerance = 0.9;

}  // namespace

TotesJudgement judgeByTotes(double recordedTote, double reportedTote, double litres)
{
    if (recordedTote == reportedTote) {
        const bool small = litres > 0.0 && litres < Tolerance;
        return {small ? TotesVerdict::SmallSale : TotesVerdict::NoSale, std::nullopt};
    }
    // Rounding keeps binary noise off the limit: 1000 to 1010.9 with 10 litres comes out just
    // under 0.9 unrounded, but as 0.9 here, a ForcedSale.
    const double difference = std::round(((reportedTote - recordedTote) - litres) * 1000.0) / 1000.0;
    return {difference < Tolerance ? TotesVerdict::NormalSale : TotesVerdict::ForcedSale, difference};
}

}  // namespace qem::till::forecourt::posting
