/*
 * Shares one line among several simulated pumps by address. `addPump` enters a pump under its own
 * address, and under a second one where its layout has `mpd` set. `exchange` collects bytes and
 * reads requests from the front, using the layout of the pump addressed to know how long each one
 * is. A request then goes to its pump with a flag telling which of the addresses was used, and the
 * answers return in the order of the requests.
 */
#include "testing/simulators/tokheim/loopsimulator.h"

#include <stdexcept>
#include <string>

namespace qem::testing::simulators::tokheim {

namespace protocol = qem::till::drivers::tokheim;

namespace {

// A request to an address no pump has is skipped at the length a single-hose model's would have.
const protocol::DispenserLayout unheardLayout = *protocol::dispenserLayout(156);

}  // namespace

SimulatedPump& LoopSimulator::addPump(const PumpSetup& setup)
{
    auto pump = std::make_unique<SimulatedPump>(loop_, setup);
    const std::uint8_t own = protocol::pumpAddress(loop_, setup.number);
    const auto second = pump->layout().mpd ? protocol::secondAddress(loop_, setup.number) : std::nullopt;
    // Both addresses are checked before either is entered, so a refused pump leaves the loop as it
    // was. A repeated pump number is caught here as well, since it gives the same address again.
    for (const auto address : {std::optional<std::uint8_t>(own), second}) {
        if (address && listeners_.contains(*address))
            throw std::invalid_argument("pump " + std::to_string(setup.number) + " answers at the address of pump " +
                                        std::to_string(listeners_.at(*address).pump->number()));
    }
    if (pump->layout().mpd && !second)
        throw std::invalid_argument("pump " + std::to_string(setup.number) + " has no second address on this loop");
    // The listeners hold plain pointers. They stay valid when ownership moves into `pumps_` below,
    // because the pump itself is not moved.
    listeners_[own] = {pump.get(), false};
    if (second) listeners_[*second] = {pump.get(), true};
    return *pumps_.emplace(setup.number, std::move(pump)).first->second;
}

SimulatedPump& LoopSimulator::pump(int number)
{
    const auto found = pumps_.find(number);
    if (found == pumps_.end()) throw std::out_of_range("pump " + std::to_string(number) + " is not on this loop");
    return *found->second;
}

Bytes LoopSimulator::exchange(linecodec::ByteView written)
{
    pending_.insert(pending_.end(), written.begin(), written.end());
    Bytes back;
    answerRequests(back);
    return back;
}

void LoopSimulator::answerRequests(Bytes& back)
{
    while (!pending_.empty()) {
        const auto listener = listeners_.find(pending_.front());
        const bool heard = listener != listeners_.end();
        const auto& layout = heard ? listener->second.pump->layout() : unheardLayout;
        const auto request = protocol::readRequest(pending_, layout, loop_);
        // The request is still incomplete: its bytes stay for the next exchange.
        if (!request && request.reason() == protocol::Reject::ShortAnswer) return;
        if (!request) {
            // Not a request the pumps hear: they wait for the next address byte.
            pending_.erase(pending_.begin());
            continue;
        }
        // Each header and data byte takes two bytes on the line, so a request with 3 data bytes
        // removes twice the header length plus 6.
        pending_.erase(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(
                                              2 * (protocol::RequestHeaderBytes + request->data.size())));
        // Skipped only after its bytes are removed, so that the data of a request to nobody is not
        // read as addresses.
        if (!heard) continue;
        const Bytes answer = listener->second.pump->answer(*request, listener->second.second);
        back.insert(back.end(), answer.begin(), answer.end());
    }
}

}  // namespace qem::testing::simulators::tokheim
