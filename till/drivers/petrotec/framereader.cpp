/*
 * Assembles frames byte by byte. The one state kept between reads is the unfinished frame, so a
 * frame may begin in one read and end in another.
 */
#include "till/drivers/petrotec/framereader.h"

#include "till/drivers/petrotec/frame.h"

namespace qem::till::drivers::petrotec {

std::vector<LineItem> FrameReader::read(std::string_view bytes)
{
    std::vector<LineItem> items;
    for (char byte : bytes) take(byte, items);
    return items;
}

void FrameReader::take(char byte, std::vector<LineItem>& items)
{
    if (byte == FrameStart) {
        if (!frame_.empty()) breakOff(items);
        frame_.push_back(byte);
        return;
    }
    if (frame_.empty()) {
        if (byte == Acknowledge) items.push_back({LineItem::Kind::Acknowledge, std::string(1, byte)});
        if (byte == NotRecognised) items.push_back({LineItem::Kind::NotRecognised, std::string(1, byte)});
        return;
    }
    // Read before the new byte is appended, which would hide it.
    const bool afterCarriageReturn = frame_.back() == CarriageReturn;
    frame_.push_back(byte);
    // Tested before the length, so a frame whose LF is its 64th byte still counts as whole.
    if (afterCarriageReturn && byte == LineFeed) {
        items.push_back({LineItem::Kind::Frame, std::move(frame_)});
        // A moved-from string has no promised content, and empty means "between frames".
        frame_.clear();
    } else if (afterCarriageReturn || frame_.size() >= LongestFrame) {
        breakOff(items);
    }
}

void FrameReader::breakOff(std::vector<LineItem>& items)
{
    items.push_back({LineItem::Kind::BrokenFrame, std::move(frame_)});
    frame_.clear();
}

}  // namespace qem::till::drivers::petrotec
