/*
 * Builds the text form of pages as plain strings, with no state kept between calls. The outer
 * function numbers the pages from 1 and appends the dump of each. A page's dump takes its items in
 * list order and has small helpers spell out the kind, alignment, font and colour.
 */
#include "platform/report/page.h"

#include <cstdio>

namespace qem::report {

namespace {

const char* kindName(DrawnKind kind)
{
    switch (kind) {
    case DrawnKind::Text:
        return "text";
    case DrawnKind::Line:
        return "line";
    case DrawnKind::Frame:
        return "frame";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

char alignLetter(Align align)
{
    switch (align) {
    case Align::Left:
        return 'L';
    case Align::Centre:
        return 'C';
    case Align::Right:
        return 'R';
    }
    return '?';
}

// %g drops trailing zeros: 10.0 points bold gives "10 bold" after the family, 8.5 points plain
// gives "8.5".
std::string fontText(const Font& font)
{
    char size[16];
    std::snprintf(size, sizeof size, "%g", font.points);
    return font.family + " " + size + (font.bold ? " bold" : "") + (font.italic ? " italic" : "");
}

std::string colourText(Colour colour)
{
    // Room for the hash sign, six digits and the terminating null.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return hex;
}

}  // namespace

std::string dumpPage(const Page& page)
{
    std::string out;
    for (const DrawnItem& item : page.items) {
        char place[64];
        std::snprintf(place, sizeof place, "%s %d,%d %dx%d", kindName(item.kind), item.rect.x, item.rect.y,
                      item.rect.width, item.rect.height);
        out += place;
        if (item.kind == DrawnKind::Text) {
            out += ' ';
            out += alignLetter(item.align);
            out += " [" + fontText(item.font) + "]";
        }
        if (item.colour != kBlack)
            out += " " + colourText(item.colour);
        // The text goes last, so its length does not shift the other fields.
        if (item.kind == DrawnKind::Text)
            out += " \"" + item.text + "\"";
        out += '\n';
    }
    return out;
}

std::string dumpPages(const std::vector<Page>& pages)
{
    std::string out;
    for (std::size_t index = 0; index < pages.size(); ++index)
        out += "page " + std::to_string(index + 1) + "\n" + dumpPage(pages[index]);
    return out;
}

}  // namespace qem::report
