/*
 * Follows line and column through the bytes, gathers printable text into a piece and hands it to
 * the sink at a CR, LF or FF and at the end of each write. The position and the held-back page
 * breaks last from one write to the next.
 */
#include "platform/report/textflow.h"

#include <algorithm>

namespace qem::report {

namespace {

constexpr int tabWidth = 8;

// UTF-8 continuation bytes have the form 10xxxxxx and take no column of their own.
bool startsCharacter(unsigned char byte)
{
    return (byte & 0xC0) != 0x80;
}

}  // namespace

TextPageFlow::TextPageFlow(int linesPerPage, TextPageSink& sink)
    : linesPerPage_(std::max(linesPerPage, 1)), sink_(sink)
{
}

void TextPageFlow::write(std::string_view text)
{
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (byte) {
        case '\r':
            flush();
            column_ = 0;
            break;
        case '\n':
            flush();
            column_ = 0;
            ++line_;
            break;
        case '\f':
            flush();
            column_ = 0;
            line_ = 0;
            ++pagesAhead_;
            break;
        case '\t': {
            startPiece();
            const int spaces = tabWidth - column_ % tabWidth;
            piece_.append(static_cast<std::size_t>(spaces), ' ');
            column_ += spaces;
            break;
        }
        default:
            if (byte < 0x20 || byte == 0x7F)
                break;
            startPiece();
            piece_ += ch;
            if (startsCharacter(byte))
                ++column_;
        }
    }
    flush();
}

void TextPageFlow::startPiece()
{
    if (piece_.empty())
        pieceColumn_ = column_;
}

void TextPageFlow::flush()
{
    if (piece_.empty())
        return;
    pagesAhead_ += line_ / linesPerPage_;
    line_ %= linesPerPage_;
    for (; pagesAhead_ > 0; --pagesAhead_)
        sink_.nextPage();
    sink_.place(line_, pieceColumn_, piece_);
    piece_.clear();
}

}  // namespace qem::report
