/*
 * Sorts the host's byte stream among the pumps of one loop. After its echo, a byte either joins
 * the data block of the pump that accepted the last data request or is read as a command for the
 * pump at its address. The receiving pump is remembered between calls, so a block may arrive split
 * over several exchanges.
 */
#include "testing/simulators/gilbarco/loopsimulator.h"

#include <stdexcept>
#include <string>

namespace qem::testing::simulators::gilbarco {

SimulatedPump& LoopSimulator::addPump(int number, bool newFormat)
{
    const std::uint8_t address = qem::till::drivers::gilbarco::addressNibble(number);
    // Checked first because emplace would keep the earlier pump and return it as if it were the
    // new one.
    if (pumps_.contains(address))
        throw std::invalid_argument("pump " + std::to_string(number) + " shares its address with pump " +
                                    std::to_string(pumps_.at(address)->number()));
    return *pumps_.emplace(address, std::make_unique<SimulatedPump>(number, newFormat)).first->second;
}

SimulatedPump& LoopSimulator::pump(int number)
{
    const auto found = pumps_.find(qem::till::drivers::gilbarco::addressNibble(number));
    // The address alone would hand out pump 1 when asked for pump 17.
    if (found == pumps_.end() || found->second->number() != number)
        throw std::out_of_range("pump " + std::to_string(number) + " is not on this loop");
    return *found->second;
}

Bytes LoopSimulator::exchange(ByteView written)
{
    Bytes back;
    for (std::uint8_t byte : written) exchangeByte(byte, back);
    return back;
}

void LoopSimulator::exchangeByte(std::uint8_t byte, Bytes& back)
{
    back.push_back(byte);
    if (blockReceiver_ && byte >= qem::till::drivers::gilbarco::DigitHigh) {
        if (!blockReceiver_->takeBlockByte(byte)) blockReceiver_ = nullptr;
        return;
    }
    const auto command = qem::till::drivers::gilbarco::readCommandByte(byte);
    // An unreadable byte returns before the block is abandoned, so a waiting block survives it.
    if (!command) return;
    if (blockReceiver_) {
        blockReceiver_->abandonBlock();
        blockReceiver_ = nullptr;
    }
    const auto found = pumps_.find(command->address);
    if (found == pumps_.end()) return;
    SimulatedPump& addressed = *found->second;
    const Bytes answer = addressed.answer(command->command);
    back.insert(back.end(), answer.begin(), answer.end());
    // Asked after answer(), which sets the flag when it accepts a data request.
    if (addressed.awaitsBlock()) blockReceiver_ = &addressed;
}

}  // namespace qem::testing::simulators::gilbarco
