/*
 * Plays one dispenser as a state machine: Idle, Call once a nozzle is lifted, Authorised on the
 * host's command, Delivering while fuel runs, Finished after the nozzle is hung up. Scripted
 * events and the host's requests, which enter through answer(), move the same state, so a delivery
 * needs a lift and then an authorisation before it. The sale, prices and limits are held as raw
 * field digits and converted to litres or currency when a test asks. An event that does not fit
 * the state throws, while a request the pump cannot use is dropped silently.
 */
#include "testing/simulators/tokheim/simulatedpump.h"

#include "till/drivers/tokheim/authorise.h"
#include "till/drivers/tokheim/displaydata.h"
#include "till/drivers/tokheim/shortreplies.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qem::testing::simulators::tokheim {

namespace protocol = qem::till::drivers::tokheim;

namespace {

constexpr std::uint8_t IdleByte = 0x20;
constexpr std::uint8_t InitByte = 0x2F;
constexpr std::uint8_t CallByte = 0x90;
constexpr std::uint8_t DispByte = 0xD0;
constexpr std::uint8_t AuthorisedByte = 0xD4;
constexpr std::uint8_t DeliveringLoopB = 0xF0;
// The same value as DeliveringLoopB: what F0 means depends on the loop, so the two names stay
// apart.
constexpr std::uint8_t EndedByPumpByte = 0xF0;
constexpr std::uint8_t UnknownStatusByte = 0x9F;
constexpr std::uint64_t ThousandthsPerLitre = 1000;

// Silence and a bad complement suit any command; the others replace a particular byte, so they fit
// just the answer that carries it.
bool faultFits(Command command, Fault fault)
{
    switch (fault) {
    case Fault::Silent:
    case Fault::BadComplement: return true;
    case Fault::Type172: return command == Command::DispenserType;
    case Fault::Init:
    case Fault::UnknownStatus:
    case Fault::EndedByPump: return command == Command::Status;
    }
    return false;
}

// Runs in the constructor's initialiser list, so an unknown model throws before a pump exists.
protocol::DispenserLayout layoutOf(int type)
{
    const auto layout = protocol::dispenserLayout(type);
    if (!layout) throw std::invalid_argument("no Tokheim model " + std::to_string(type));
    return *layout;
}

// Turns the 1-based hose number into an array index and is the range check for the public methods
// that take a hose: hose 1 gives 0, hose 0 throws.
std::size_t hoseIndex(int hose)
{
    if (hose < 1 || hose > protocol::MaxHoses) throw std::out_of_range("a Tokheim pump has hoses 1 to 4");
    return static_cast<std::size_t>(hose - 1);
}

}  // namespace

// scaling_ is built from layout_, so layout_ must stay declared before it in the class.
SimulatedPump::SimulatedPump(Loop loop, const PumpSetup& setup)
    : loop_(loop),
      setup_(setup),
      layout_(layoutOf(setup.type)),
      scaling_(loop, setup.region, setup.commaLit, layout_)
{
    protocol::pumpAddress(loop, setup.number);  // throws for a pump the loop does not carry
}

void SimulatedPump::refuseEvent(const char* event) const
{
    throw std::logic_error("pump " + std::to_string(setup_.number) + " cannot " + event + " now");
}

// An amount for which the scaling yields no digits counts as 0.
std::uint64_t SimulatedPump::moneyDigitsOf(text::Currency money) const
{
    const auto digits = scaling_.formatMoney(money);
    return digits ? *digits : 0;
}

// Hose 1 decides for the whole pump, also on a multi-hose model.
bool SimulatedPump::priced() const { return priceDigits_[0].has_value(); }

bool SimulatedPump::readyForCustomer() const { return state_ == State::Idle && priced(); }

// Litres per unit of the display's volume: a reading of 3000 is 30 litres with comma code '2' and
// 3 litres with any other.
double SimulatedPump::meterStep() const { return setup_.commaLit == '2' ? 0.01 : 0.001; }

double SimulatedPump::metered() const { return static_cast<double>(saleVolume_) * meterStep(); }

text::Currency SimulatedPump::meteredMoney() const { return scaling_.parseMoney(saleMoney_); }

void SimulatedPump::liftNozzle(int hose)
{
    // Called for its range check alone; the index is not needed here.
    hoseIndex(hose);
    // A finished sale does not block the next customer: its figures stay on the display until
    // authorise() clears them.
    if (hose_ != 0 || (state_ != State::Idle && state_ != State::Finished)) refuseEvent("lift a nozzle");
    if (!layout_.mpd && hose != 1) refuseEvent("lift a second nozzle");
    hose_ = hose;
    state_ = State::Call;
}

// Adds fuel to the running sale; repeated calls accumulate. Volume is capped first, then money,
// and the totalisers receive just the growth since the previous call.
void SimulatedPump::deliver(double litres)
{
    // Written as a negation so that NaN is refused too.
    if (!(litres > 0)) throw std::invalid_argument("a delivery needs a volume above 0");
    if (state_ != State::Authorised && state_ != State::Delivering) refuseEvent("deliver");
    state_ = State::Delivering;
    const std::uint64_t before = saleVolume_;
    const text::Currency price = scaling_.parsePrice(salePrice_);
    std::uint64_t volume = saleVolume_ + static_cast<std::uint64_t>(std::llround(litres / meterStep()));
    // A limit of 0 means no limit, here and for money below.
    if (volumeLimit_ > 0) volume = std::min(volume, volumeLimit_);
    // Priced from the whole sale volume, not from this call's share, so rounding does not build up
    // over several calls.
    text::Currency money = text::Currency::fromDouble(static_cast<double>(volume) * meterStep() * price.toDouble());
    const text::Currency limit = scaling_.parseMoney(moneyLimit_);
    // The price test also keeps the division below from dividing by zero.
    if (moneyLimit_ > 0 && money > limit && price > text::Currency()) {
        // The pump closes its valve on the preset amount.
        money = limit;
        // Rounded down so the volume is not worth more than the preset: 50.00 at 10.00 a litre
        // gives 5000 units of 0.001 litre.
        volume = static_cast<std::uint64_t>(std::floor(limit.toDouble() / price.toDouble() / meterStep()));
    }
    // The volume recalculated from the money limit may not take back fuel already shown, and the
    // subtraction below relies on that.
    saleVolume_ = std::max(volume, before);
    const std::uint64_t moneyDigits = moneyDigitsOf(money);
    // hose_ is set in both states that reach this line, since authorise() demands a lifted hose
    // and hangUp() leaves those states.
    auto& totals = totals_[hoseIndex(hose_)];
    // Totals count thousandths of a litre, so one display unit adds 1 at a step of 0.001 and 10 at
    // 0.01.
    const auto perUnit = static_cast<std::uint64_t>(std::llround(ThousandthsPerLitre * meterStep()));
    totals.volume += (saleVolume_ - before) * perUnit;
    // The min keeps the unsigned difference at 0 instead of wrapping when the new amount is below
    // the old one.
    totals.money += moneyDigits - std::min(moneyDigits, saleMoney_);
    saleMoney_ = moneyDigits;
}

// Only a delivery leaves a sale to be read; hanging up from Call or Authorised goes straight back
// to Idle.
void SimulatedPump::hangUp()
{
    if (hose_ == 0) refuseEvent("hang up");
    if (state_ == State::Delivering) {
        state_ = State::Finished;
        saleRead_ = false;
    } else {
        state_ = State::Idle;
    }
    hose_ = 0;
}

// The status byte is the same before and after, so the host sees no change; readyForCustomer()
// does.
void SimulatedPump::returnToIdle()
{
    if (state_ != State::Finished) refuseEvent("return to Idle");
    state_ = State::Idle;
}

void SimulatedPump::setPrice(text::Currency price, int hose)
{
    const auto digits = scaling_.formatPrice(price);
    if (!digits) throw std::invalid_argument("the pump's price field cannot hold this price");
    priceDigits_[hoseIndex(hose)] = *digits;
}

void SimulatedPump::setTotals(int hose, double litres, text::Currency money)
{
    auto& totals = totals_[hoseIndex(hose)];
    // 1000.0 litres become 1000000, whatever the pump's meter step.
    totals.volume = static_cast<std::uint64_t>(std::llround(litres * ThousandthsPerLitre));
    // A totaliser is wider than the sale's money field: counted in the same unit, never capped.
    totals.money = static_cast<std::uint64_t>(money.raw() / scaling_.parseMoney(1).raw());
}

void SimulatedPump::failNext(Command command, Fault fault, int times)
{
    if (!faultFits(command, fault) || times < 1) throw std::invalid_argument("this answer cannot show that fault");
    // Replaces a fault still pending for the same command; the two do not queue.
    faults_[command] = PendingFault{fault, times};
}

std::optional<text::Currency> SimulatedPump::price(int hose) const
{
    const auto& digits = priceDigits_[hoseIndex(hose)];
    if (!digits) return std::nullopt;
    return scaling_.parsePrice(*digits);
}

protocol::HoseTotals SimulatedPump::totals(int hose) const { return totals_[hoseIndex(hose)]; }

text::Currency SimulatedPump::moneyLimit() const { return scaling_.parseMoney(moneyLimit_); }

double SimulatedPump::volumeLimit() const { return static_cast<double>(volumeLimit_) * meterStep(); }

text::Currency SimulatedPump::authorisedPrice() const { return scaling_.parsePrice(authorisedPrice_); }

// Uses up one showing of the fault. Spent entries are erased, so an entry in the map has at least
// one showing left.
std::optional<Fault> SimulatedPump::takeFault(Command command)
{
    const auto found = faults_.find(command);
    if (found == faults_.end()) return std::nullopt;
    const Fault fault = found->second.fault;
    if (--found->second.times == 0) faults_.erase(found);
    return fault;
}

Bytes SimulatedPump::withFault(Bytes reply, std::optional<Fault> fault) const
{
    // Flipping the lowest bit of the second byte spoils the first complement: 20 DF becomes 20 DE.
    if (fault == Fault::BadComplement && reply.size() > 1) reply[1] = static_cast<std::uint8_t>(reply[1] ^ 0x01);
    return reply;
}

std::uint8_t SimulatedPump::statusByte() const
{
    // Comes before the state, so an unpriced pump reports Init even with its nozzle lifted.
    if (!priced()) return InitByte;
    switch (state_) {
    case State::Idle:
    case State::Finished: return IdleByte;
    case State::Call: return CallByte;
    case State::Authorised: return AuthorisedByte;
    case State::Delivering: return loop_ == Loop::B ? DeliveringLoopB : DispByte;
    }
    return IdleByte;
}

Bytes SimulatedPump::displayReply() const
{
    return protocol::displayDataReply(layout_, {salePrice_, saleMoney_, saleVolume_, 0});
}

// Nothing is sent back either way; the host learns the outcome from the next status. A pump
// already authorised or delivering keeps its first preset.
void SimulatedPump::authorise(const protocol::Request& request)
{
    const auto digits = protocol::readAuthorise(request, layout_);
    if (!digits || hose_ == 0 || (state_ != State::Call && state_ != State::Idle)) return;
    state_ = State::Authorised;
    slowDown_ = digits->slowDown;
    authorisedPrice_ = digits->price;
    // The delivery is priced from the authorisation, not from the price stored for the hose.
    salePrice_ = digits->price;
    moneyLimit_ = digits->money;
    volumeLimit_ = digits->volume;
    saleVolume_ = 0;
    saleMoney_ = 0;
}

Bytes SimulatedPump::answer(const protocol::Request& request, bool atSecondAddress)
{
    // Recorded before the fault is looked up, so commands() also lists requests that got no
    // answer.
    commands_.push_back(request.command);
    const std::optional<Fault> fault = takeFault(request.command);
    if (fault == Fault::Silent) return {};

    if (atSecondAddress) {
        switch (request.command) {
        case Command::DisplayData:
            // The hose is named only while the pump is calling; in other states the answer is 0.
            return withFault(protocol::hoseNumberReply(static_cast<std::uint8_t>(state_ == State::Call ? hose_ : 0)), fault);
        case Command::PriceTable:
            // A zero entry leaves that hose's price as it was: {1234, 1300, 0, 0} sets hoses 1 and
            // 2.
            if (const auto prices = protocol::readPriceTable(request, layout_))
                for (std::size_t hose = 0; hose < prices->size(); ++hose)
                    if ((*prices)[hose] > 0) priceDigits_[hose] = (*prices)[hose];
            return {};
        case Command::Status: return withFault(protocol::statusReply(statusByte()), fault);
        default: return {};
        }
    }
    switch (request.command) {
    case Command::DispenserType:
        return withFault(protocol::dispenserTypeReply(
                             static_cast<std::uint8_t>(fault == Fault::Type172 ? protocol::Type172 : setup_.type)),
                         fault);
    case Command::Status: {
        // A fault overrides the byte sent, not the state, so the next status is true again.
        std::uint8_t byte = statusByte();
        if (fault == Fault::Init) byte = InitByte;
        if (fault == Fault::UnknownStatus) byte = UnknownStatusByte;
        if (fault == Fault::EndedByPump) byte = EndedByPumpByte;
        return withFault(protocol::statusReply(byte), fault);
    }
    case Command::DisplayData:
        // A silent answer has returned above, so it does not mark the sale as read.
        if (state_ == State::Finished) saleRead_ = true;
        return withFault(displayReply(), fault);
    case Command::UnitPrice:
        if (const auto digits = protocol::readUnitPrice(request, layout_)) priceDigits_[0] = *digits;
        return {};
    case Command::Authorise: authorise(request); return {};
    case Command::Totals: return withFault(protocol::totalsReply(layout_, totals_), fault);
    case Command::Tag: return withFault(protocol::tagReply(tag_.value_or(protocol::NoTag)), fault);
    case Command::PriceTable: return {};
    }
    return {};
}

}  // namespace qem::testing::simulators::tokheim
