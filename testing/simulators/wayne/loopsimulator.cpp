/*
 * Carries bytes between the host and the pumps one at a time. Each byte is echoed and added to the
 * current frame; once the frame is whole it is decoded and handed to the addressed pump, whose
 * reply follows the echo. An unfinished frame is kept between exchange() calls, so a request may
 * arrive in pieces.
 */
#include "testing/simulators/wayne/loopsimulator.h"

#include "till/drivers/wayne/address.h"

#include <stdexcept>
#include <string>

namespace qem::testing::simulators::wayne {

namespace w = qem::till::drivers::wayne;

namespace {

constexpr std::size_t leadingZeros = 2;
constexpr std::size_t addressBytes = 4;  // the zeros, the address and its complement

}  // namespace

SimulatedPump& LoopSimulator::addPump(int number, Family family, int hoses, PumpCounting counting)
{
    if (pumps_.contains(number))
        throw std::invalid_argument("pump " + std::to_string(number) + " is on the loop already");
    // Pumps are held by pointer, so the returned reference stays valid as more are added.
    return *pumps_.emplace(number, std::make_unique<SimulatedPump>(number, family, hoses, counting)).first->second;
}

SimulatedPump& LoopSimulator::pump(int number)
{
    const auto found = pumps_.find(number);
    if (found == pumps_.end())
        throw std::out_of_range("pump " + std::to_string(number) + " is not on this loop");
    return *found->second;
}

Bytes LoopSimulator::exchange(linecodec::ByteView written)
{
    Bytes back;
    for (const std::uint8_t byte : written) takeFrameByte(byte, back);
    return back;
}

void LoopSimulator::takeFrameByte(std::uint8_t byte, Bytes& back)
{
    back.push_back(byte);
    frame_.push_back(byte);
    // A frame starts with two zeros; anything else in front of them is noise.
    if (frame_.size() <= leadingZeros) {
        // A nonzero byte also drops a single zero before it: after 00 05 two new zeros are needed.
        if (byte != 0)
            frame_.clear();
        return;
    }
    if (frame_.size() < addressBytes)
        return;
    const std::size_t length = w::requestBytes(frame_[leadingZeros]);
    if (frame_.size() < length)
        return;
    const auto request = w::readRequest(frame_);
    // Cleared before the request is judged, so a refused frame cannot spill into the next.
    frame_.clear();
    if (!request)
        return;
    const auto found = pumps_.find(w::addressedPump(request->address));
    if (found == pumps_.end())
        return;
    if (const auto reply = found->second->answer(*request))
        back.insert(back.end(), reply->begin(), reply->end());
}

}  // namespace qem::testing::simulators::wayne
