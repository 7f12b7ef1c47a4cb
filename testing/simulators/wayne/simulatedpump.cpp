/*
 * Plays a pump as a small state machine driven from two sides: scripted customer events (lift,
 * deliver, hang up) and request frames handed to answer(). Both sides work on the same state, so a
 * delivery needs an authorisation first, and its volume stays readable until the next one.
 * answer() logs the request, lets values() act on it and work out the reply values, updates the
 * sale-read flag, and last builds the frame, spoilt when a fault is queued. Totalisers are kept in
 * whole hundredths, while the current delivery is kept in litres and converted to counts when
 * read.
 */
#include "testing/simulators/wayne/simulatedpump.h"

#include "till/drivers/wayne/address.h"
#include "till/drivers/wayne/readings.h"
#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/status.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace qem::testing::simulators::wayne {

namespace w = qem::till::drivers::wayne;

namespace {

constexpr std::size_t shortReplyBytes = 8;
constexpr std::size_t ValueByte = 4;  // d1, counted from 0
constexpr std::uint8_t notDecimal = 0xAB;
constexpr std::uint8_t restCode = 7;
// Hose 1 reports 8, hose 2 reports 9 and hose 3 reports 10, clear of 7 at rest and of 0 to 2 for a
// call.
constexpr std::uint8_t firstAuthorisedCode = 8;

// Counts per litre: 800 counts are 2 litres on an iGem pump, and 283 counts are 1 litre on the
// other families.
double divisorOf(Family family)
{
    return family == Family::IGem ? 400.0 : 283.0;
}

// Rounds to the nearest hundredth instead of cutting off, since a product such as 1.15 * 100 can
// fall just below the whole number in binary.
std::int64_t hundredths(double value)
{
    return std::llround(value * 100);
}

}  // namespace

SimulatedPump::SimulatedPump(int number, Family family, int hoses, PumpCounting counting)
    : number_(number), family_(family), hoses_(family == Family::M70 ? 1 : hoses), counting_(counting)
{
    if (!w::LinePump::of(number))
        throw std::invalid_argument("pump " + std::to_string(number) + " has no address on the Wayne line");
    if (hoses_ < 1 || hoses_ > MostHoses)
        throw std::invalid_argument("a Wayne pump has 1 to 3 hoses");
}

void SimulatedPump::refuseEvent(const char* event) const
{
    throw std::logic_error("pump " + std::to_string(number_) + ": " + event + " is not possible now");
}

// The map entry is made on first use, with no price and zero totalisers, so the range check has to
// come first to keep foreign hose numbers out.
SimulatedPump::Hose& SimulatedPump::hose(int number)
{
    if (number < 1 || number > hoses_)
        throw std::out_of_range("pump " + std::to_string(number_) + " has no hose " + std::to_string(number));
    return hoseData_[number];
}

const SimulatedPump::Hose& SimulatedPump::hose(int number) const
{
    return const_cast<SimulatedPump*>(this)->hose(number);
}

// The hose number is checked before any state changes. From Finished the pump passes through Idle
// to Call, even if the sale was not read. An Authorised pump takes a lift only if it was
// authorised with the nozzles hung up, and it then stays Authorised instead of calling.
void SimulatedPump::liftNozzle(int number)
{
    hose(number);
    if (state_ == State::Finished)
        state_ = State::Idle;
    if (state_ == State::Idle) {
        state_ = State::Call;
        nozzleHose_ = number;
        return;
    }
    if (state_ == State::Authorised && nozzleHose_ == 0) {
        nozzleHose_ = number;
        return;
    }
    refuseEvent("lifting a nozzle");
}

void SimulatedPump::deliver(double litres)
{
    if (state_ != State::Authorised && state_ != State::Delivering)
        refuseEvent("delivering");
    if (nozzleHose_ == 0)
        refuseEvent("delivering with every nozzle hung up");
    Hose& delivering = hose(authorisedHose_);
    state_ = State::Delivering;
    // A preset pump stops at its preset volume.
    if (presetCount_)
        litres = std::min(litres, *presetCount_ / divisorOf(family_) - deliveredLitres_);
    deliveredLitres_ += litres;
    delivering.litreHundredths += hundredths(litres);
    delivering.moneyHundredths += hundredths(litres * delivering.price.value_or(text::Currency()).toDouble());
}

// Hanging up before any delivery drops the authorisation and returns to Idle. After deliver(),
// even with 0 litres, it leads to Finished, and the sale counts as unread until noteSaleRead()
// sees the till's request.
void SimulatedPump::hangUp()
{
    switch (state_) {
    case State::Call:
    case State::Authorised:
        state_ = State::Idle;
        break;
    case State::Delivering:
        state_ = State::Finished;
        saleRead_ = false;
        statusAsksSinceHangUp_ = 0;
        break;
    default: refuseEvent("hanging up");
    }
    nozzleHose_ = 0;
}

void SimulatedPump::setStandAlone(bool alone)
{
    if (family_ != Family::M70)
        throw std::logic_error("only an M70 pump reports stand-alone");
    standAlone_ = alone;
}

bool SimulatedPump::readyForCustomer() const
{
    return (state_ == State::Idle || (state_ == State::Finished && saleRead_)) && !standAlone_ && price(1);
}

double SimulatedPump::metered() const
{
    return volumeCount() / divisorOf(family_);
}

// Priced from the counted volume, not from the raw litres, so it agrees with metered(). Before the
// first authorisation hose 1 is used, and a missing price gives zero.
text::Currency SimulatedPump::meteredMoney() const
{
    const int sold = authorisedHose_ == 0 ? 1 : authorisedHose_;
    return text::Currency::fromDouble(metered() * price(sold).value_or(text::Currency()).toDouble()).roundedTo(2);
}

double SimulatedPump::meterStep() const
{
    return 1 / divisorOf(family_);
}

void SimulatedPump::setPrice(int number, text::Currency value)
{
    hose(number).price = value;
}

void SimulatedPump::setTotalisers(int number, double litres, text::Currency money)
{
    Hose& set = hose(number);
    set.litreHundredths = hundredths(litres);
    set.moneyHundredths = hundredths(money.toDouble());
}

void SimulatedPump::failNext(Fault fault, int times, int after)
{
    faults_.insert(faults_.end(), static_cast<std::size_t>(after), std::nullopt);
    faults_.insert(faults_.end(), static_cast<std::size_t>(times), fault);
}

std::optional<text::Currency> SimulatedPump::price(int number) const
{
    const auto found = hoseData_.find(number);
    return found == hoseData_.end() ? std::nullopt : found->second.price;
}

double SimulatedPump::litreTotaliser(int number) const
{
    return hose(number).litreHundredths / 100.0;
}

text::Currency SimulatedPump::moneyTotaliser(int number) const
{
    return text::Currency::fromRaw(hose(number).moneyHundredths * (text::Currency::Scale / 100));
}

std::uint32_t SimulatedPump::volumeCount() const
{
    return static_cast<std::uint32_t>(std::llround(deliveredLitres_ * divisorOf(family_))) & w::LargestVolumeCount;
}

// Finished has no code of its own and reports the same as Idle; stand-alone on an M70 hides the
// state beneath it.
std::uint8_t SimulatedPump::statusCode() const
{
    if (family_ == Family::M70) {
        if (standAlone_)
            return w::m70code::Alone;
        switch (state_) {
        case State::Call: return w::m70code::Call;
        case State::Authorised: return w::m70code::Disp;
        case State::Delivering: return w::m70code::DeliveryStarted[0];
        default: return w::m70code::Idle;
        }
    }
    switch (state_) {
    case State::Call: return static_cast<std::uint8_t>(nozzleHose_ - 1);
    case State::Authorised:
    case State::Delivering: return static_cast<std::uint8_t>(firstAuthorisedCode + authorisedHose_ - 1);
    default: return restCode;
    }
}

FrameValues SimulatedPump::statusValues() const
{
    return w::statusValues(volumeCount(), statusCode());
}

// Each family has its own request that marks the sale as taken by the till. Once set, the flag
// stays until the next hang-up after a delivery, and readyForCustomer() waits for it.
void SimulatedPump::noteSaleRead(const Request& request)
{
    if (state_ != State::Finished || saleRead_)
        return;
    const auto command = w::addressedCommand(request.address);
    const auto selector = static_cast<w::Selector>(request.values.d1);
    switch (family_) {
    case Family::Direct:
        // The second status request after the hang-up is the till's sale check.
        saleRead_ = command == w::Command::Status && ++statusAsksSinceHangUp_ >= 2;
        break;
    case Family::IGem: saleRead_ = command == w::Command::Select && selector == w::Selector::SaleVolume; break;
    case Family::M70: saleRead_ = command == w::Command::Select && selector == w::Selector::TotaliserLow; break;
    }
}

std::optional<FrameValues> SimulatedPump::values(const Request& request)
{
    const FrameValues& data = request.values;
    switch (w::addressedCommand(request.address)) {
    case w::Command::Status: return statusValues();
    case w::Command::Authorise:
        // The request is ignored, and an armed preset kept, when the hose is beyond the pump's,
        // when the pump is already authorised or delivering, or when it stands alone. The till
        // gets no reply either way.
        if (const auto authorised = w::authorisedHose(data, family_);
            authorised && *authorised <= hoses_ && (state_ == State::Call || state_ == State::Idle ||
                                                    state_ == State::Finished) && !standAlone_) {
            if (state_ == State::Finished)
                nozzleHose_ = 0;
            state_ = State::Authorised;
            authorisedHose_ = *authorised;
            deliveredLitres_ = 0;
            ++authorisations_;
            // The preset moves out of armedPreset_, so it serves one authorisation; with none
            // armed, the previous presetCount_ is cleared.
            presetCount_ = std::exchange(armedPreset_, std::nullopt);
        }
        return std::nullopt;
    case w::Command::PresetFrame2:
        // A new frame 2 also cancels a preset armed earlier, which would otherwise limit the next
        // authorisation to the old quantity.
        sentQuantity_ = w::readPresetQuantity(data);
        armedPreset_.reset();
        return std::nullopt;
    case w::Command::PresetFrame3:
        if (w::isPresetFrame3(data))
            armedPreset_ = std::exchange(sentQuantity_, std::nullopt);
        return std::nullopt;
    case w::Command::Select: break;
    }
    switch (static_cast<w::Selector>(data.d1)) {
    case w::Selector::Price:
        if (const auto download = w::readPriceDownload(data, family_); download && download->hose <= hoses_)
            hose(download->hose).price = download->price;
        return std::nullopt;
    case w::Selector::TotaliserHigh:
    case w::Selector::TotaliserLow: {
        const auto target = w::readTotaliserSelector(family_, data.d2);
        if (!target || target->hose > hoses_)
            return std::nullopt;
        const Hose& read = hose(target->hose);
        // The reading rolls over to 0 past LargestTotaliserDigits, while the stored value goes on
        // counting.
        const auto digits = static_cast<std::uint32_t>(
            (target->totaliser == w::Totaliser::Litres ? read.litreHundredths : read.moneyHundredths) %
            (w::LargestTotaliserDigits + 1));
        const auto half = static_cast<w::Selector>(data.d1) == w::Selector::TotaliserHigh ? w::Half::High : w::Half::Low;
        return w::totaliserHalfValues(digits, half);
    }
    case w::Selector::SaleVolume: {
        if (family_ != Family::IGem)
            return std::nullopt;
        // With comma code 1 a sale of 2 litres is sent as 2000, with code 2 as 200.
        const double scale = counting_.commaLit == '1' ? 1000 : counting_.commaLit == '2' ? 100 : 1;
        return w::igemSaleValues(static_cast<std::uint32_t>(std::llround(metered() * scale)));
    }
    case w::Selector::SaleMoney: {
        if (family_ != Family::IGem)
            return std::nullopt;
        const text::Currency unit = w::igemSaleMoney(1, counting_.region);
        return w::igemSaleValues(static_cast<std::uint32_t>(meteredMoney().raw() / unit.raw()));
    }
    }
    return std::nullopt;
}

// A request without a reply takes nothing from the fault queue, so a price or authorise request in
// between does not use up a queued fault. An empty queue entry stands for one sound reply.
std::optional<Bytes> SimulatedPump::answer(const Request& request)
{
    requests_.push_back(request);
    const std::optional<FrameValues> reply = values(request);
    noteSaleRead(request);
    if (!reply)
        return std::nullopt;
    if (faults_.empty())
        return w::longFrame(request.address, *reply);
    const std::optional<Fault> fault = faults_.front();
    faults_.erase(faults_.begin());
    return fault ? withFault(request.address, *reply, *fault) : w::longFrame(request.address, *reply);
}

std::optional<Bytes> SimulatedPump::withFault(std::uint8_t address, FrameValues reply, Fault fault) const
{
    switch (fault) {
    case Fault::Silent: return std::nullopt;
    case Fault::Short: {
        Bytes frame = w::longFrame(address, reply);
        frame.resize(shortReplyBytes);
        return frame;
    }
    case Fault::OtherPump: {
        // Stays within 1 to 31 and never gives the pump's own number: 4 becomes 5, and 31 becomes
        // 1.
        const auto other = *w::LinePump::of(number_ % 31 + 1);
        return w::longFrame(w::addressByte(other, w::addressedCommand(address)), reply);
    }
    case Fault::CorruptValue: {
        Bytes frame = w::longFrame(address, reply);
        frame[ValueByte] ^= 0x01;  // d1, its complement left as it was
        return frame;
    }
    case Fault::WrongValue:
        // Changed before the frame is built, unlike the corrupt value above, so the complements
        // agree and the frame itself reads well.
        reply.d1 = static_cast<std::uint8_t>(reply.d1 + 1);
        reply.d3 = static_cast<std::uint8_t>(reply.d3 + 0x10);
        return w::longFrame(address, reply);
    case Fault::NonDecimal:
        reply.d2 = reply.d3 = reply.d4 = notDecimal;
        return w::longFrame(address, reply);
    }
    return std::nullopt;
}

}  // namespace qem::testing::simulators::wayne
