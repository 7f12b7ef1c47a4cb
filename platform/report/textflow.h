#pragma once
// Where the pieces of a text stream land on printed pages, as a text file bound to a printer
// places them: CR returns to the start of the line, LF starts the next line, FF the next page,
// and text below the last line of a page goes on at the top of the next one.

#include <string>
#include <string_view>

namespace qem::report {

class TextPageSink {
public:
    virtual ~TextPageSink() = default;

    // Text to draw from a line (0 = top of the page) and a column (0 = left margin).
    virtual void place(int line, int column, std::string_view text) = 0;
    // Ends the current page and starts the next.
    virtual void nextPage() = 0;
};

class TextPageFlow {
public:
    // A page holds at least one line.
    TextPageFlow(int linesPerPage, TextPageSink& sink);

    // UTF-8 text; tabs stop every 8 columns, other control bytes are not drawn.
    void write(std::string_view text);

private:
    void startPiece();
    void flush();

    int linesPerPage_;
    TextPageSink& sink_;
    int line_ = 0;
    int column_ = 0;
    // Page breaks are held back until text follows, so a closing form feed or line feed
    // does not waste a blank page.
    int pagesAhead_ = 0;
    std::string piece_;
    int pieceColumn_ = 0;
};

}  // namespace qem::report
