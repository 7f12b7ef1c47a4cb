/*
 * Models a pump as one state machine driven from two sides: the test's events at the nozzle and
 * the host's commands through answer(). Events that do not fit the state throw, while commands
 * that do not fit are ignored, as the host would see it. Prices, volumes and money are whole units
 * of a hundredth or a thousandth, by format; the preset is in hundredths in both. An accepted data
 * request must come before takeBlockByte, whose finished block sets the price or the preset.
 */
#include "testing/simulators/gilbarco/simulatedpump.h"

#include "till/drivers/gilbarco/blocks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qem::testing::simulators::gilbarco {

namespace protocol = qem::till::drivers::gilbarco;

namespace {

constexpr std::uint8_t BlockEnd = 0xF0;
constexpr std::uint8_t UnusedStatusCode = 0xA;
constexpr std::size_t LongestBlock = 13;

// A fault fits only an answer that has the part it spoils; an authorisation gets no answer bytes,
// so it can only be Silent.
bool faultFits(Command command, Fault fault)
{
    switch (fault) {
    case Fault::Silent: return true;
    case Fault::WrongAddress: return command == Command::Status || command == Command::DataRequest;
    case Fault::UnknownCode: return command == Command::Status;
    case Fault::BadCheck:
    case Fault::Short: return command == Command::SaleData || command == Command::Totals;
    }
    return false;
}

// The same high nibble with the next low nibble: another address, or a check nibble that is off.
std::uint8_t nextLowNibble(std::uint8_t byte)
{
    // The low nibble wraps without carrying: 0x1F becomes 0x10, not 0x20.
    return static_cast<std::uint8_t>((byte & 0xF0) | ((byte + 1) & 0x0F));
}

Bytes withFrameFault(Bytes frame, std::optional<Fault> fault)
{
    if (fault == Fault::BadCheck) {
        std::uint8_t& check = frame[frame.size() - 2];  // the check byte comes before the closing 0xF0
        check = nextLowNibble(check);
    } else if (fault == Fault::Short) {
        frame.resize(frame.size() / 2);
    }
    return frame;
}

}  // namespace

SimulatedPump::SimulatedPump(int number, bool newFormat)
    : number_(number), newFormat_(newFormat), unitsPerWhole_(newFormat ? 100 : 1000)
{
    protocol::addressNibble(number);  // throws for a pump no loop carries
}

void SimulatedPump::refuseEvent(const char* event) const
{
    throw std::logic_error("pump " + std::to_string(number_) + " cannot " + event + " while " +
                           std::string(protocol::statusWord(status())));
}

void SimulatedPump::liftNozzle()
{
    if (nozzleUp_) refuseEvent("lift its nozzle");
    // A pump authorised before the lift stays Authorised; deliver() then needs the raised nozzle
    // as well.
    if (state_ == State::Idle || state_ == State::Finished) state_ = State::Call;
    else if (state_ != State::Authorised) refuseEvent("lift its nozzle");
    nozzleUp_ = true;
}

void SimulatedPump::deliver(double litres)
{
    if (!(litres > 0)) throw std::invalid_argument("a delivery needs a volume above 0");
    if (!(state_ == State::Delivering || (state_ == State::Authorised && nozzleUp_))) refuseEvent("deliver");
    state_ = State::Delivering;

    std::int64_t volume = volumeUnits_ + std::llround(litres * static_cast<double>(unitsPerWhole_));
    // Worked out from the whole volume so far, so rounding does not pile up over several calls.
    // Adding half a unit rounds to nearest: price 1499 and volume 12346 in thousandths give 18507,
    // or 18.507.
    std::int64_t money = (priceUnits_ * volume + unitsPerWhole_ / 2) / unitsPerWhole_;
    // A zero price would divide by zero below, and its money could never pass the preset.
    if (presetHundredths_ && priceUnits_ > 0) {
        const std::int64_t limit = *presetHundredths_ * unitsPerWhole_ / 100;
        if (money > limit) {
            // The pump closes its valve on the preset amount.
            money = limit;
            // Rounds down so the volume is not worth more than the preset: 20.00 at 1.499 gives
            // 20000 * 1000 / 1499 = 13342, or 13.342 litres. The max keeps the meter from running
            // backwards.
            volume = std::max(volumeUnits_, limit * unitsPerWhole_ / priceUnits_);
        }
    }
    // Only the growth since the last call is added, so this must precede the new sale figures; a
    // call after the preset is reached adds nothing.
    volumeTotalUnits_ += volume - volumeUnits_;
    moneyTotalUnits_ += money - moneyUnits_;
    volumeUnits_ = volume;
    moneyUnits_ = money;
}

void SimulatedPump::hangUp()
{
    if (!nozzleUp_) refuseEvent("hang up");
    nozzleUp_ = false;
    // A customer who was never authorised leaves no sale, and the preset stays for the next one.
    // From the other states even an empty delivery ends as Finished, unread and with its preset
    // used up.
    if (state_ == State::Call) {
        state_ = State::Idle;
        return;
    }
    state_ = State::Finished;
    saleRead_ = false;
    presetHundredths_.reset();
}

void SimulatedPump::pressStop()
{
    if (!(state_ == State::Delivering || (state_ == State::Authorised && nozzleUp_))) refuseEvent("stop");
    // Only hangUp() leads out of Stopped.
    state_ = State::Stopped;
}

void SimulatedPump::returnToIdle()
{
    if (state_ != State::Finished) refuseEvent("return to Idle");
    // The sale figures stay readable until the next authorisation clears them.
    state_ = State::Idle;
}

void SimulatedPump::setPrice(text::Currency price)
{
    const std::int64_t rawPerUnit = text::Currency::Scale / unitsPerWhole_;
    // Refuses a price finer than one unit instead of rounding it. The limit of 9999 is 99.99 with
    // the New format and 9.999 without.
    if (price.raw() < 0 || price.raw() % rawPerUnit != 0 || price.raw() / rawPerUnit > 9999)
        throw std::invalid_argument("the pump's four price digits cannot hold this price");
    priceUnits_ = price.raw() / rawPerUnit;
}

void SimulatedPump::setTotalisers(double litres, text::Currency money)
{
    volumeTotalUnits_ = std::llround(litres * static_cast<double>(unitsPerWhole_));
    moneyTotalUnits_ = money.raw() / (text::Currency::Scale / unitsPerWhole_);
}

void SimulatedPump::failNext(Command command, Fault fault, int times)
{
    if (!faultFits(command, fault) || times < 1)
        throw std::invalid_argument("this answer cannot show that fault");
    // Replaces a fault still pending for this command; other commands keep theirs.
    faults_[command] = PendingFault{fault, times};
}

Status SimulatedPump::status() const
{
    switch (state_) {
    case State::Idle: return Status::Idle;
    case State::Call: return Status::Call;
    case State::Authorised: return Status::PPay;
    case State::Delivering: return Status::Disp;
    case State::Finished: return Status::Money;
    case State::Stopped: return Status::Stop;
    }
    return Status::Idle;
}

text::Currency SimulatedPump::price() const
{
    return text::Currency::fromRaw(priceUnits_ * (text::Currency::Scale / unitsPerWhole_));
}

std::optional<text::Currency> SimulatedPump::preset() const
{
    if (!presetHundredths_) return std::nullopt;
    return text::Currency::fromRaw(*presetHundredths_ * (text::Currency::Scale / 100));
}

protocol::SaleDigits SimulatedPump::saleDigits() const
{
    // The counters run on, but the digits wrap as a six-digit display does: 1000000 units read as
    // 0.
    return protocol::SaleDigits{static_cast<std::uint32_t>(priceUnits_ % 10000),
                                static_cast<std::uint32_t>(volumeUnits_ % 1000000),
                                static_cast<std::uint32_t>(moneyUnits_ % 1000000)};
}

protocol::Sale SimulatedPump::sale() const { return protocol::scaleSale(saleDigits(), newFormat_); }

protocol::TotalsDigits SimulatedPump::totals() const
{
    // The totals count one decimal fewer than the sale: tenths of a litre with the New format,
    // hundredths without, and money in hundredths.
    const std::int64_t money = newFormat_ ? moneyTotalUnits_ : moneyTotalUnits_ / 10;
    // The dropped digit is cut, not rounded: 123456 thousandths of a litre are sent as 12345
    // hundredths.
    return protocol::TotalsDigits{static_cast<std::uint32_t>(volumeTotalUnits_ / 10 % 100000000),
                                  static_cast<std::uint32_t>(money % 100000000)};
}

std::optional<Fault> SimulatedPump::takeFault(Command command)
{
    const auto found = faults_.find(command);
    if (found == faults_.end()) return std::nullopt;
    const Fault fault = found->second.fault;
    if (--found->second.times == 0) faults_.erase(found);
    return fault;
}

Bytes SimulatedPump::answer(Command command)
{
    commands_.push_back(command);
    // The fault is counted off before the state is looked at, so even a data request the pump
    // ignores uses one up.
    const std::optional<Fault> fault = takeFault(command);
    // Returns before the switch, so a silent command changes no state: no authorisation, no block
    // awaited, no sale marked as read.
    if (fault == Fault::Silent) return {};

    switch (command) {
    case Command::Status: {
        const std::uint8_t byte = protocol::statusAnswer(status(), number_);
        if (fault == Fault::UnknownCode) return {static_cast<std::uint8_t>(UnusedStatusCode << 4 | (byte & 0x0F))};
        return {fault == Fault::WrongAddress ? nextLowNibble(byte) : byte};
    }
    case Command::Authorise: authorise(); return {};
    case Command::DataRequest: {
        // A pump takes data only while no delivery is under way.
        if (state_ != State::Idle && state_ != State::Call) return {};
        // Set even when the answer carries the wrong address, so a block sent regardless is still
        // taken.
        awaitsBlock_ = true;
        block_.clear();
        const std::uint8_t byte = protocol::dataReadyAnswer(number_);
        return {fault == Fault::WrongAddress ? nextLowNibble(byte) : byte};
    }
    case Command::SaleData:
        // Records that the sale was asked for, even if a fault then spoils the answer.
        if (state_ == State::Finished) saleRead_ = true;
        return withFrameFault(protocol::saleAnswer(saleDigits()), fault);
    case Command::Totals: return withFrameFault(protocol::totalsAnswer(totals()), fault);
    }
    return {};
}

void SimulatedPump::authorise()
{
    // In other states the command is dropped, so a repeated authorisation cannot clear a running
    // sale. Price and preset are kept.
    if (state_ != State::Idle && state_ != State::Call) return;
    state_ = State::Authorised;
    volumeUnits_ = 0;
    moneyUnits_ = 0;
}

bool SimulatedPump::takeBlockByte(std::uint8_t byte)
{
    block_.push_back(byte);
    // Thirteen bytes without an end byte still wait; the fourteenth closes the block whatever it
    // is, so a lost end byte cannot hold the pump for ever.
    if (byte != BlockEnd && block_.size() <= LongestBlock) return true;
    takeBlock();
    return false;
}

void SimulatedPump::takeBlock()
{
    awaitsBlock_ = false;
    const auto block = protocol::decodeDataBlock(block_);
    block_.clear();
    if (!block) {
        ++refusedBlocks_;
        return;
    }
    // Price digits are scaled by the pump's format; preset digits are stored as they come.
    if (block->kind == protocol::BlockKind::Price) setPrice(protocol::blockPrice(block->digits, newFormat_));
    else presetHundredths_ = block->digits;
}

void SimulatedPump::abandonBlock()
{
    // A data request followed by no block bytes is not counted as a refused block.
    if (!block_.empty()) ++refusedBlocks_;
    awaitsBlock_ = false;
    block_.clear();
}

}  // namespace qem::testing::simulators::gilbarco
