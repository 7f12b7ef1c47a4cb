/*
 * Splits the host's byte stream into frames and passes those that read as requests to the pump
 * they address. Pumps are keyed by their digit on the wire, not their number, and the unfinished
 * frame is kept between calls.
 */
#include "testing/simulators/agw/loopsimulator.h"

#include "till/drivers/agw/requests.h"

#include <stdexcept>
#include <string>

namespace qem::testing::simulators::agw {

SimulatedPump& LoopSimulator::addPump(int number, int hoses)
{
    const std::uint8_t digit = qem::till::drivers::agw::pumpDigit(number);
    if (pumps_.contains(digit))
        throw std::invalid_argument("pump " + std::to_string(number) + " shares its digit with pump " +
                                    std::to_string(pumps_.at(digit)->number()));
    return *pumps_.emplace(digit, std::make_unique<SimulatedPump>(number, hoses)).first->second;
}

SimulatedPump& LoopSimulator::pump(int number)
{
    const auto found = pumps_.find(qem::till::drivers::agw::pumpDigit(number));
    // The digit alone is not enough: with pump 1 on the loop, asking for pump 17 finds digit 1
    // too, and only the number tells them apart.
    if (found == pumps_.end() || found->second->number() != number)
        throw std::out_of_range("pump " + std::to_string(number) + " is not on this loop");
    return *found->second;
}

Bytes LoopSimulator::exchange(ByteView written)
{
    Bytes back;
    // A frame may be split over several calls, and one call may complete several frames, whose
    // answers are then joined in order.
    for (const std::uint8_t byte : written) {
        frame_.push_back(byte);
        if (byte == qem::till::drivers::agw::FrameEnd)
            exchangeFrame(back);
    }
    return back;
}

void LoopSimulator::exchangeFrame(Bytes& back)
{
    // The frame is taken out before the early returns, so the next one starts empty even when this
    // one is unreadable.
    const Bytes frame = std::move(frame_);
    frame_.clear();
    const auto request = qem::till::drivers::agw::readRequest(frame);
    if (!request) {
        ++unreadFrames_;
        return;
    }
    const auto found = pumps_.find(request->pumpDigit);
    if (found == pumps_.end())
        return;
    const Bytes answer = found->second->answer(*request, frame);
    back.insert(back.end(), answer.begin(), answer.end());
}

}  // namespace qem::testing::simulators::agw
