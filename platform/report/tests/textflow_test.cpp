/*
 * Feeds texts to a flow and records what reaches the sink as one string, so the order of pieces
 * and page breaks is compared too. Each case gets a new flow and sink.
 */
#include "platform/report/textflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::report {
namespace {

// "line,column:text" per placed piece and "|" per page break.
class RecordingSink : public TextPageSink {
public:
    void place(int line, int column, std::string_view text) override
    {
        log += std::to_string(line) + "," + std::to_string(column) + ":" + std::string(text) + " ";
    }
    void nextPage() override { log += "| "; }

    std::string log;
};

struct FlowCase {
    const char* rule;
    int linesPerPage;
    std::vector<std::string> writes;
    std::string expected;
};

TEST(TextPageFlow, PlacesTextAsATextFileOnAPrinterWould)
{
    const FlowCase cases[] = {
        {"CR LF lines go down the page", 60, {"Stock\r\n", "Take\r\n"}, "0,0:Stock 1,0:Take "},
        {"pieces of one line keep their columns", 60, {"ab", "cd\r\n"}, "0,0:ab 0,2:cd "},
        {"LF alone also returns to the margin", 60, {"ab\ncd"}, "0,0:ab 1,0:cd "},
        {"CR alone overprints the same line", 60, {"ab\r__"}, "0,0:ab 0,0:__ "},
        {"FF starts the next page at its top", 60, {"a\r\nb\fc"}, "0,0:a 1,0:b | 0,0:c "},
        {"a full page goes on at the top of the next", 2, {"1\n2\n3\n"}, "0,0:1 1,0:2 | 0,0:3 "},
        {"blank lines past the end carry over", 2, {"1\n\n\n\n\n6"}, "0,0:1 | | 1,0:6 "},
        {"closing FF and LF waste no page", 60, {"end\r\n\f"}, "0,0:end "},
        {"two FF in a row leave a blank page", 60, {"a\f\fb"}, "0,0:a | | 0,0:b "},
        {"tabs stop every eight columns", 60, {"ab\tc"}, "0,0:ab      c "},
        {"printer codes are not drawn", 60, {std::string("\x1B" "p\x00\x19", 4) + "x"}, "0,0:px "},
        {"a multi-byte character takes one column", 60, {"\xC3\xA9", "x"}, "0,0:\xC3\xA9 0,1:x "},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.rule);
        RecordingSink sink;
        TextPageFlow flow(c.linesPerPage, sink);
        // One flow takes all the writes of a case, so the column carries over: "cd" after "ab"
        // lands at column 2.
        for (const std::string& text : c.writes)
            flow.write(text);
        EXPECT_EQ(sink.log, c.expected);
    }
}

}  // namespace
}  // namespace qem::report
