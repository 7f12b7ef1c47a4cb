#pragma once
// Where things go on a printed page. Lengths are whole tenths of a millimetre, measured from the
// paper's top left corner; a band's items are placed relative to the band's own top left corner.

namespace qem::report {

inline constexpr double kTenthsPerInch = 254.0;
inline constexpr double kTenthsPerPoint = kTenthsPerInch / 72.0;  // a point is 1/72 inch

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Paper { A4, Letter };
enum class Orientation { Portrait, Landscape };

struct Margins {
    int left = 100;
    int top = 100;
    int right = 100;
    int bottom = 100;
};

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;

    // The sheet as it lies: A4 2100 x 2970, Letter 2159 x 2794, swapped when landscape.
    int pageWidth() const;
    int pageHeight() const;
    // What the margins leave for the bands.
    int printableWidth() const { return pageWidth() - margins.left - margins.right; }
    int printableHeight() const { return pageHeight() - margins.top - margins.bottom; }
};

}  // namespace qem::report
