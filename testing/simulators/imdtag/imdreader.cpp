/*
 * Plays the reader's side of a byte-by-byte handshake that may be spread over several exchange
 * calls, as the stage is kept in the object. Two stores work together: heads_ has what is at the
 * head now and the scripted faults, held_ has what the reader remembers. The till is answered from
 * held_, and letGo brings it back in line with heads_.
 */
#include "testing/simulators/imdtag/imdreader.h"

#include "domain/tagframes/imdframes.h"

#include <stdexcept>

namespace qem::testing::simulators::imdtag {

namespace imd = domain::tagframes::imd;

namespace {

int imdHead(int tag)
{
    return imd::addressByte(tag);
}

// The closing bytes before the last, which wakes the reader again.
constexpr std::size_t imdLetGoBytes = imd::LetGo.size() - 1;
// Any answer but "number held" says the head holds none.
constexpr std::uint8_t imdRefusal = 0x80;

}  // namespace

void ImdReader::present(int tag, linecodec::Bytes data)
{
    const int head = imdHead(tag);
    // Must copy before the next line moves the data away.
    held_[head] = data;
    heads_.present(head, std::move(data));
}

void ImdReader::takeAway(int tag)
{
    heads_.takeAway(imdHead(tag));
}

void ImdReader::failNext(int tag, common::TagFault fault, int times)
{
    if (fault == common::TagFault::BadCheck)
        throw std::invalid_argument("an IMD reply has no check");
    heads_.failNext(imdHead(tag), fault, times);
}

bool ImdReader::holdsNumber(int tag) const
{
    return held_.contains(imdHead(tag));
}

linecodec::Bytes ImdReader::exchange(linecodec::ByteView written)
{
    linecodec::Bytes back;
    for (std::uint8_t byte : written) take(byte, back);
    return back;
}

void ImdReader::take(std::uint8_t byte, linecodec::Bytes& back)
{
    // Tested before the stage, so 0xFF restarts the handshake from anywhere, and a held number
    // stays held.
    if (byte == imd::Attention) {
        stage_ = Stage::Awake;
        return;
    }
    switch (stage_) {
    case Stage::Asleep: return;
    case Stage::Awake: nameHead(byte, back); return;
    case Stage::Answered:
        if (byte == imd::SendNumber && !sendsNoData_) {
            // The entry exists: nameHead reaches Answered only for a held head, and letGo, which
            // may erase it, is followed by Asleep.
            const linecodec::Bytes& data = held_.at(head_);
            back.insert(back.end(), data.begin(), data.end());
        }
        // 0x06 then 0x07 counts 1, 2; a byte out of order sets the count back to 0.
        letGoBytes_ = byte == imd::LetGo[letGoBytes_] ? letGoBytes_ + 1 : 0;
        if (letGoBytes_ == imdLetGoBytes) {
            letGo(head_);
            stage_ = Stage::Asleep;
        }
        return;
    }
}

void ImdReader::nameHead(int head, linecodec::Bytes& back)
{
    // Set first so that each early return leaves the reader asleep until the next 0xFF.
    stage_ = Stage::Asleep;
    if (!held_.contains(head))
        return;
    const std::optional<common::TagFault> fault = heads_.takeFault(head);
    if (fault == common::TagFault::Silent)
        return;
    if (fault == common::TagFault::Refusal) {
        back.push_back(imdRefusal);
        return;
    }
    back.push_back(imd::NumberHeld);
    head_ = head;
    sendsNoData_ = fault == common::TagFault::Short;
    letGoBytes_ = 0;
    stage_ = Stage::Answered;
}

void ImdReader::letGo(int head)
{
    if (const auto presented = heads_.presented(head))
        held_[head] = *presented;
    else
        held_.erase(head);
}

}  // namespace qem::testing::simulators::imdtag
