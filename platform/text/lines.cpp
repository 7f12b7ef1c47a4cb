/*
 * Cuts a text into views of its lines without copying, so the characters behind the text must
 * outlive the result.
 */
#include "platform/text/lines.h"

namespace qem::text {

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // The pair is removed as one end; taken singly it would add an empty line.
        text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
    return lines;
}

}  // namespace qem::text
