#include "till/core/receipt/padcut.h"

#include <gtest/gtest.h>

namespace qem::till::core::receipt {
namespace {

struct PadCutCase {
    const char* text;
    int width;
    const char* right;
    const char* left;
};

TEST(PadCut, CutsToTheColumnSoNothingShifts)
{
    const PadCutCase cases[] = {
        {"AB", 5, "AB   ", "    AB"},          // right: exactly w; left: w + 1
        {"ABCDE", 5, "ABCDE", " ABCDE"},       // a full column: left still keeps its blank
        {"ABCDEFG", 5, "ABCDE", " ABCDE"},     // too long: cut, never longer
        {"", 3, "   ", "    "},
        // An accented letter takes one column: never split, never shifting the rest.
        {"CR\u00c8ME", 5, "CR\u00c8ME", " CR\u00c8ME"},
        {"CR\u00c8ME SODA", 3, "CR\u00c8", " CR\u00c8"},
        {"\u00c9", 3, "\u00c9  ", "   \u00c9"},
    };
    for (const PadCutCase& c : cases) {
        EXPECT_EQ(PadCutRight(c.text, c.width), c.right) << c.text << " / " << c.width;
        EXPECT_EQ(PadCutLeft(c.text, c.width), c.left) << c.text << " / " << c.width;
    }
}

}  // namespace
}  // namespace qem::till::core::receipt
