#pragma once
// Bytes in, frames out, however the bytes are split across reads. Bytes outside a frame are
// dropped, except the till's answers "!" and "?". A frame runs from ":" to CR LF; once it is
// complete, everything up to the next ":" is dropped, so a stray CR LF never completes a frame a
// second time. A frame that breaks off (a new ":" before its end, a CR without its LF, more bytes
// than any frame of the line) is handed out as broken, and what follows is dropped up to the next
// ":" too.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::drivers::petrotec {

struct LineItem {
    enum class Kind { Frame, BrokenFrame, Acknowledge, NotRecognised };

    Kind kind;
    std::string bytes;  // Frame: ":" to LF; BrokenFrame: from ":" as far as it came; else the byte

    friend bool operator==(const LineItem&, const LineItem&) = default;
};

class FrameReader {
public:
    // No frame of the line comes near this length; a longer one is noise.
    static constexpr std::size_t LongestFrame = 64;

    // What the bytes complete, in the order they arrived.
    std::vector<LineItem> read(std::string_view bytes);

private:
    void take(char byte, std::vector<LineItem>& items);
    void breakOff(std::vector<LineItem>& items);

    std::string frame_;  // the frame being assembled; empty between frames
};

}  // namespace qem::till::drivers::petrotec
