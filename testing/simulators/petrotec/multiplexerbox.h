#pragma once
// The PetroTec multiplexer box with up to 32 pumps, driven step by step by a test or served on a
// pty. It speaks unasked: each frame a pump reports waits in the box's queue and goes out once the
// frame before it has been answered. It repeats a frame answered "?" and one left unanswered for
// `SilenceBeforeRepeat`, and counts the repeats. The till's frames are checked: a command that is
// malformed, has a wrong check or names no pump is kept in `refusedCommands` and acted on not at all.
//
// Besides what the pumps report, a test can put any frame on the line (`report`): power failures,
// statuses, errors, stand-alone sales, shift totalisers, unknown frames, frames with a bad check.

#include "platform/clock/clock.h"
#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/petrotec/boxpump.h"
#include "till/drivers/petrotec/framereader.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qem::testing::simulators::petrotec {

// The box waits this long for the answer to a frame before it sends the frame again.
inline constexpr std::chrono::milliseconds SilenceBeforeRepeat{500};
// The driver pauses 20 ms or more after the bytes it sends that the box answers (the serving
// clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{20};

class MultiplexerBox final : public common::SimulatedLoop, public common::CustomerPumps {
public:
    // `clock`: the time line on which silence is measured.
    explicit MultiplexerBox(const clock::Clock& clock);

    // Throws std::invalid_argument for a pump outside 1 to 32 or one the box has already.
    BoxPump& addPump(int number, PumpCounting counting = {});
    // Throws std::out_of_range for a pump the box does not have.
    BoxPump& pump(int number);
    common::CustomerPump& customerPump(int number) override { return pump(number); }

    // Queues a frame as the box sends it.
    void report(std::string frame);
    // Bytes on the line at once, whatever waits in the queue: several frames in one burst, noise,
    // a stray CR LF. They expect no answer.
    void sendAtOnce(std::string bytes);
    // The frame with its check characters spoiled.
    static std::string withBadCheck(std::string frame);

    linecodec::Bytes exchange(linecodec::ByteView written) override;
    linecodec::Bytes unasked() override;

    // Every frame the box sent, repeats included, in order.
    const std::vector<std::string>& sent() const { return sent_; }
    // The till's answers ("!" or "?") to the frames it was sent, in order.
    const std::string& answers() const { return answers_; }
    // Sends of frames answered "?" or left unanswered.
    int repeats() const { return repeats_; }
    int startUps() const { return startUps_; }
    const std::vector<std::string>& refusedCommands() const { return refused_; }
    // Frames waiting to go out, the one awaiting its answer included.
    std::size_t queued() const { return queue_.size(); }

private:
    void takeCommand(const std::string& frame);
    void answered(bool acknowledged);

    const clock::Clock& clock_;
    std::map<int, std::unique_ptr<BoxPump>> pumps_;
    qem::till::drivers::petrotec::FrameReader reader_;
    std::deque<std::string> queue_;  // front: the frame out or next to go
    std::string burst_;
    bool awaitingAnswer_ = false;
    bool repeatNow_ = false;
    clock::LocalDateTime sentAt_{};
    std::vector<std::string> sent_;
    std::string answers_;
    int repeats_ = 0;
    int startUps_ = 0;
    std::vector<std::string> refused_;
};

}  // namespace qem::testing::simulators::petrotec
