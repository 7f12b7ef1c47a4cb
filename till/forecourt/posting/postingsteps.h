#pragma once
// The six remembered steps of a posting (`Two` .. `Seven`), what each is called in messages and
// which folders its booking writes.

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::forecourt::posting {

inline constexpr int FirstPostingStep = 2;
inline constexpr int LastPostingStep = 7;

struct PostingStepInfo {
    // The table a stuck posting names: "Error Updating " + name.
    std::string_view name;
    // Error.Log when the step's tables fail: either a prefix followed by the pump, hose and
    // money, or a line that stands alone.
    std::string_view failureLine;
    bool failureLineAlone = false;
    // Sale.Log comments written, in this order, when the step ends not done.
    std::vector<std::string_view> saleLogNames;
    // Aliases of the folders the booking writes.
    std::vector<std::string_view> folders;
};

// Throws std::out_of_range for a step outside 2..7.
const PostingStepInfo& postingStep(int step, bool autoSale);

}  // namespace qem::till::forecourt::posting
