#pragma once
// How the Wayne M70 road tells from the pump's totaliser whether a delivery took place: the
// totaliser the till last recorded for the hose against the one the pump reports after the
// sale, with 0.9 litres of tolerance.

#include <optional>

namespace qem::till::forecourt::posting {

enum class TotesVerdict {
    NoSale,       // the totaliser did not move and the litres are none or too many to trust
    SmallSale,    // the totaliser did not move, but under 0.9 litres were reported: forced
    NormalSale,   // the totaliser moved by the litres reported, give or take 0.9
    ForcedSale,   // the totaliser moved by 0.9 litres or more beyond the litres reported
};

struct TotesJudgement {
    TotesVerdict verdict;
    std::optional<double> difference;  // (moved - litres) to three decimals, when it moved
};

TotesJudgement judgeByTotes(double recordedTote, double reportedTote, double litres);

}  // namespace qem::till::forecourt::posting
