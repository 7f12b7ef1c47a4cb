/*
 * Plays the box's end of the line: what the pumps report joins a queue whose front frame is sent
 * and stays at the front until the till answers "!", while burst bytes go past that queue.
 * `exchange` first works through the till's bytes, settling answers and handing commands to the
 * pumps, and then calls `unasked` once, so what it returns already reflects what was received.
 * `awaitingAnswer_`, `repeatNow_` and `sentAt_` tell whether the front frame is out and when it
 * may go again.
 */
#include "testing/simulators/petrotec/multiplexerbox.h"

#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/frame.h"

#include <stdexcept>
#include <utility>

namespace qem::testing::simulators::petrotec {

namespace pt = qem::till::drivers::petrotec;

namespace {

// The check characters sit before CR LF.
constexpr std::size_t boxCheckFromEnd = 4;

linecodec::Bytes bytesOf(const std::string& text) { return linecodec::Bytes(text.begin(), text.end()); }

}  // namespace

MultiplexerBox::MultiplexerBox(const clock::Clock& clock) : clock_(clock) {}

BoxPump& MultiplexerBox::addPump(int number, PumpCounting counting)
{
    if (!pt::isPump(number) || pumps_.contains(number))
        throw std::invalid_argument("the box cannot take pump " + std::to_string(number));
    // The callback holds this box's address, so the box must stay where it is for as long as its
    // pumps can report.
    auto added = std::make_unique<BoxPump>(number, counting, [this](std::string frame) { report(std::move(frame)); });
    return *pumps_.emplace(number, std::move(added)).first->second;
}

BoxPump& MultiplexerBox::pump(int number)
{
    const auto found = pumps_.find(number);
    if (found == pumps_.end())
        throw std::out_of_range("pump " + std::to_string(number) + " is not on the box");
    return *found->second;
}

void MultiplexerBox::report(std::string frame)
{
    queue_.push_back(std::move(frame));
}

void MultiplexerBox::sendAtOnce(std::string bytes)
{
    burst_ += bytes;
}

std::string MultiplexerBox::withBadCheck(std::string frame)
{
    // Four from the end is the first of the two check characters, so the frame needs at least four
    // characters. Swapping "Z" for "Y" makes sure the character changes even when it was a "Z".
    const std::size_t at = frame.size() - boxCheckFromEnd;
    frame[at] = frame[at] == 'Z' ? 'Y' : 'Z';
    return frame;
}

linecodec::Bytes MultiplexerBox::exchange(linecodec::ByteView written)
{
    for (const pt::LineItem& item : reader_.read(std::string(written.begin(), written.end()))) {
        switch (item.kind) {
        case pt::LineItem::Kind::Acknowledge: answered(true); break;
        case pt::LineItem::Kind::NotRecognised: answered(false); break;
        case pt::LineItem::Kind::Frame: takeCommand(item.bytes); break;
        case pt::LineItem::Kind::BrokenFrame: refused_.push_back(item.bytes); break;
        }
    }
    return unasked();
}

linecodec::Bytes MultiplexerBox::unasked()
{
    // A burst goes out alone and leaves the answer state untouched; a queued frame waits for a
    // later call.
    if (!burst_.empty())
        return bytesOf(std::exchange(burst_, {}));
    if (queue_.empty())
        return {};
    // At 499 ms of silence nothing goes out, at 500 ms the front frame is sent again; a "?" skips
    // the wait.
    if (awaitingAnswer_) {
        if (!repeatNow_ && clock_.now() - sentAt_ < SilenceBeforeRepeat)
            return {};
        ++repeats_;
    }
    repeatNow_ = false;
    awaitingAnswer_ = true;
    sentAt_ = clock_.now();
    sent_.push_back(queue_.front());
    return bytesOf(queue_.front());
}

void MultiplexerBox::answered(bool acknowledged)
{
    // An answer with no frame out is ignored. Without this a stray "!" would drop a frame that was
    // never sent.
    if (!awaitingAnswer_)
        return;
    answers_.push_back(acknowledged ? '!' : '?');
    if (acknowledged) {
        awaitingAnswer_ = false;
        queue_.pop_front();
    } else {
        repeatNow_ = true;
    }
}

void MultiplexerBox::takeCommand(const std::string& frame)
{
    const auto command = pt::decodeCommand(frame);
    if (!command) {
        refused_.push_back(frame);
        return;
    }
    if (command->kind == pt::CommandKind::StartUp) {
        ++startUps_;
        return;
    }
    const auto found = pumps_.find(command->pump);
    if (found == pumps_.end()) {
        refused_.push_back(frame);
        return;
    }
    found->second->take(*command);
}

}  // namespace qem::testing::simulators::petrotec
