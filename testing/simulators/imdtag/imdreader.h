#pragma once
// An IMD tag reader. A head reads the tag presented at it and holds its number, also after the
// tag is taken away, until the till lets it go. The handshake: 0xFF wakes the reader, the next
// byte names a head (the pump's Tag − 64); a head holding a number answers 0x81 and sends the
// number's data bytes on 0x01; the closing bytes 0x06, 0x07, 0x02 let the number go (a tag still
// presented is read again at once). A head holding nothing stays silent. Faults: a short reply
// (0x81 but no data bytes), silence; its replies have no check to spoil.

#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/common/tagheads.h"

#include <chrono>
#include <map>
#include <optional>

namespace qem::testing::simulators::imdtag {

// The till waits at least 10 ms after each byte it sends (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{10};

class ImdReader final : public common::SimulatedLoop {
public:
    // `data`: the tag's data bytes; the till reads 1024 × their sum. `tag`: the pump's Tag.
    void present(int tag, linecodec::Bytes data);
    void takeAway(int tag);
    // Throws std::invalid_argument for a bad check.
    void failNext(int tag, common::TagFault fault, int times = 1);
    bool holdsNumber(int tag) const;

    linecodec::Bytes exchange(linecodec::ByteView written) override;

private:
    void take(std::uint8_t byte, linecodec::Bytes& back);
    void nameHead(int head, linecodec::Bytes& back);
    void letGo(int head);

    enum class Stage { Asleep, Awake, Answered };
    common::TagHeads heads_;
    std::map<int, linecodec::Bytes> held_;  // by head
    Stage stage_ = Stage::Asleep;
    int head_ = 0;              // the head named last
    bool sendsNoData_ = false;  // a short reply is under way
    std::size_t letGoBytes_ = 0;  // closing bytes seen in order so far
};

}  // namespace qem::testing::simulators::imdtag
