#pragma once
// How a printed text looks: its font, where it sits in its rectangle and its colour.

#include <cstdint>
#include <string>

namespace qem::report {

struct Font {
    std::string family = "DejaVu Sans";
    double points = 9;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// The fixed-pitch font of text documents, whose columns are counted in characters.
Font fixedPitchFont(double points = 10);

enum class Align { Left, Centre, Right };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};

}  // namespace qem::report
