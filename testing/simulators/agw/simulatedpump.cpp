/*
 * Plays the pump's side of the conversation with the host. Scripted events and host requests meet
 * in the state of the hoses: lifting a nozzle makes a hose call, authorising it lets fuel flow,
 * hanging up leaves a sale to read, and clearing makes it idle again. A scripted event out of that
 * order throws, while an authorisation or clear out of order changes nothing. The preset, the tag
 * and the stand-alone switch belong to the whole pump, not to one hose.
 */
#include "testing/simulators/agw/simulatedpump.h"

#include "till/drivers/agw/replyframe.h"
#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/totaliserreply.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qem::testing::simulators::agw {

namespace protocol = qem::till::drivers::agw;

namespace {

constexpr std::uint8_t NotADigit = 0xA;
constexpr double HundredthsPerLitre = 100.0;

// A fault is accepted only where the reply has something to spoil; otherwise a test could ask for
// a fault that never shows and pass for the wrong reason. Silence fits any command.
bool faultFits(Command command, Fault fault)
{
    switch (fault) {
    case Fault::Silent: return true;
    case Fault::Short:
        return command == Command::Status || command == Command::SaleData || command == Command::Totaliser ||
               command == Command::TagRequest;
    case Fault::BadChecksum: return command == Command::SaleData;
    case Fault::NotDecimal: return command == Command::SaleData || command == Command::Totaliser;
    case Fault::WrongTagHeader: return command == Command::TagRequest;
    }
    return false;
}

// The last digit byte of a value field turned into a nibble above 9.
Bytes withDigitFault(Bytes body, std::size_t at)
{
    body[at] = static_cast<std::uint8_t>(protocol::DigitHigh | NotADigit);
    return body;
}

}  // namespace

SimulatedPump::SimulatedPump(int number, int hoses) : number_(number), hoseCount_(hoses)
{
    protocol::pumpDigit(number);  // throws for a pump no loop carries
    if (hoses < 1 || hoses > protocol::LastHose)
        throw std::invalid_argument("an AGW pump has 1 to 4 hoses");
    // A pump with 2 hoses still gets all four places, so the host can ask about hose 3 and be
    // answered, though no nozzle can be lifted there.
    hoses_.resize(hoses == 1 ? 1 : protocol::LastHose);
}

const SimulatedPump::Hose& SimulatedPump::hose_(int number) const
{
    if (number < 1 || number > static_cast<int>(hoses_.size()))
        throw std::out_of_range("pump " + std::to_string(number_) + " has no hose " + std::to_string(number));
    return hoses_[static_cast<std::size_t>(number - 1)];
}

SimulatedPump::Hose& SimulatedPump::hose_(int number)
{
    return const_cast<Hose&>(static_cast<const SimulatedPump&>(*this).hose_(number));
}

void SimulatedPump::refuseEvent(int hose, const char* event) const
{
    throw std::logic_error("pump " + std::to_string(number_) + " hose " + std::to_string(hose) + " cannot " + event +
                           " while " + std::string(protocol::statusWord(hoseState(hose))));
}

void SimulatedPump::liftNozzle(int number)
{
    // Checked against the fitted hoses, since hose_() would accept place 3 on a two-hose pump.
    if (number > hoses())
        throw std::out_of_range("pump " + std::to_string(number_) + " has no hose " + std::to_string(number));
    Hose& hose = hose_(number);
    if (hose.nozzleUp || hose.state != Status::Idle)
        refuseEvent(number, "lift its nozzle");
    // One nozzle at a time for the whole pump, whatever state the other hoses are in.
    for (const Hose& other : hoses_)
        if (other.nozzleUp)
            refuseEvent(number, "lift a second nozzle");
    hose.nozzleUp = true;
    hose.state = Status::Call;
}

void SimulatedPump::deliver(int number, double litres)
{
    // Written as a negation so that NaN is refused along with zero and negative volumes.
    if (!(litres > 0))
        throw std::invalid_argument("a delivery needs a volume above 0");
    Hose& hose = hose_(number);
    if (hose.state != Status::Disp || !hose.nozzleUp)
        refuseEvent(number, "deliver");
    const double before = hose.volume;
    double volume = std::round((hose.volume + litres) * HundredthsPerLitre) / HundredthsPerLitre;
    // Money is worked out from the whole volume so far, not added per call, so rounding does not
    // build up over many small deliveries.
    text::Currency money = text::Currency::fromDouble(std::round(volume * hose.price.toDouble() * 100.0) / 100.0);
    if (preset_ && money > *preset_ && hose.price > text::Currency()) {
        // The pump closes its valve on the preset amount.
        money = *preset_;
        // Rounded down so that volume times price stays within the preset: at 21.00 a litre and a
        // preset of 50.00, asking for 3 litres comes to 63.00, so the money becomes 50.00 and the
        // volume 2.38.
        volume = std::floor(preset_->toDouble() / hose.price.toDouble() * HundredthsPerLitre) / HundredthsPerLitre;
    }
    // The preset calculation can come out below what has already flowed; the meter must not run
    // backwards, or the totaliser would fall with it.
    hose.volume = std::max(before, volume);
    hose.money = money;
    // Only the increase is added: going from 2.00 to 2.38 litres adds 38 hundredths.
    hose.totalHundredths += std::llround((hose.volume - before) * HundredthsPerLitre);
}

void SimulatedPump::hangUp(int number)
{
    Hose& hose = hose_(number);
    if (!hose.nozzleUp)
        refuseEvent(number, "hang up");
    hose.nozzleUp = false;
    // A nozzle hung up before authorisation leaves no sale, and a preset already received stays
    // for the next delivery.
    if (hose.state == Status::Call) {
        hose.state = Status::Idle;
        return;
    }
    // An authorised hose goes to Money even if no fuel flowed. The preset is dropped here, so it
    // limits one delivery only.
    hose.state = Status::Money;
    hose.saleCleared = false;
    preset_.reset();
}

// All fitted hoses must be idle and priced, because the customer's next turn may fall on a
// different hose from the last.
bool SimulatedPump::readyForCustomer() const
{
    if (standAlone_)
        return false;
    for (int number = 1; number <= hoses(); ++number)
        if (hose_(number).state != Status::Idle || hose_(number).price <= text::Currency())
            return false;
    return true;
}

bool SimulatedPump::saleRead() const
{
    return hose_(customerHose_).saleCleared;
}

void SimulatedPump::liftNozzle()
{
    // Goes round the fitted hoses: with three, 1 leads to 2, 2 to 3 and 3 back to 1. As the count
    // starts at 1, the first customer at a multi-hose pump takes hose 2.
    customerHose_ = customerHose_ % hoses() + 1;
    liftNozzle(customerHose_);
}

void SimulatedPump::setPrice(int hose, text::Currency price)
{
    if (!protocol::priceText(price))
        throw std::invalid_argument("the pump's four price digits cannot hold this price");
    hose_(hose).price = price;
}

void SimulatedPump::setTotaliser(int hose, double litres)
{
    hose_(hose).totalHundredths = std::llround(litres * HundredthsPerLitre);
}

void SimulatedPump::failNext(Command command, Fault fault, int times)
{
    if (!faultFits(command, fault) || times < 1)
        throw std::invalid_argument("this reply cannot show that fault");
    // One fault is held per command, so a second call for the same command replaces the first
    // instead of queueing behind it.
    faults_[command] = PendingFault{fault, times};
}

Status SimulatedPump::hoseState(int hose) const
{
    // Stand-alone only covers the hose's own state, which shows again once the pump is switched
    // back.
    return standAlone_ ? Status::Alone : hose_(hose).state;
}

std::optional<Fault> SimulatedPump::takeFault(Command command)
{
    const auto found = faults_.find(command);
    if (found == faults_.end())
        return std::nullopt;
    // Copied out first, because the entry is erased when its last use is taken.
    const Fault fault = found->second.fault;
    if (--found->second.times == 0)
        faults_.erase(found);
    return fault;
}

void SimulatedPump::authorise(int number)
{
    Hose& hose = hose_(number);
    if (standAlone_ || hose.state != Status::Call)
        return;  // an authorisation for a hose that does not call is ignored
    hose.state = Status::Disp;
    // The meter restarts here rather than at clearing, so the last delivery's figures remain
    // readable until the next authorisation.
    hose.volume = 0;
    hose.money = text::Currency();
}

void SimulatedPump::clear(int number)
{
    Hose& hose = hose_(number);
    if (hose.state == Status::Money) {
        hose.state = Status::Idle;
        hose.saleCleared = true;
    }
}

Bytes SimulatedPump::statusBody(int hose) const
{
    return protocol::statusReply(hoseState(hose));
}

Bytes SimulatedPump::saleBody(int number, std::optional<Fault> fault) const
{
    const Hose& hose = hose_(number);
    // Rounds instead of cutting off, since 0.29 * 100.0 falls just under 29 in binary and would
    // otherwise become 28.
    const auto hundredths = [](double value) { return static_cast<std::uint32_t>(std::llround(value * 100.0)); };
    Bytes body = protocol::saleReply({hundredths(hose.price.toDouble()), hundredths(hose.volume),
                                      hundredths(hose.money.toDouble())});
    constexpr std::size_t checksumAt = protocol::SaleReplyBytes - 1;
    // The add wraps within the low nibble, so 0xF becomes 0x0 and the byte keeps its digit
    // marking.
    if (fault == Fault::BadChecksum)
        body[checksumAt] = static_cast<std::uint8_t>(protocol::DigitHigh | ((body[checksumAt] + 1) & 0x0F));
    if (fault == Fault::NotDecimal)
        return withDigitFault(std::move(body), checksumAt - 1);  // the volume's top digit
    return body;
}

// Places the counter lacks are cut off, not rounded: 1234.56 litres is sent as 12345 by a
// single-hose pump and as 1234 by a multi-hose pump.
Bytes SimulatedPump::totaliserBody(int number, std::optional<Fault> fault) const
{
    const Hose& hose = hose_(number);
    // A single-hose pump counts tenths of a litre, a multi-hose pump whole litres.
    const std::int64_t digits = dispenser() == protocol::Dispenser::SingleHose ? hose.totalHundredths / 10
                                                                               : hose.totalHundredths / 100;
    Bytes body = protocol::totaliserReply(dispenser(), static_cast<std::uint32_t>(digits));
    if (fault == Fault::NotDecimal)
        return withDigitFault(std::move(body), 3);
    return body;
}

Bytes SimulatedPump::answer(const Request& request, ByteView frame)
{
    // Recorded before any fault applies, so a request met with silence still appears in
    // requests().
    requests_.push_back(request);
    const std::optional<Fault> fault = takeFault(request.command);
    // Silence also means the command is not carried out: a clear lost this way leaves the sale
    // waiting in Money, and a tag stays for the next request.
    if (fault == Fault::Silent)
        return {};
    // A single-hose pump answers every request as its one hose.
    const int number = dispenser() == protocol::Dispenser::SingleHose ? 1 : request.hose;

    Bytes body;
    switch (request.command) {
    case Command::Status: body = statusBody(number); break;
    case Command::Authorise: authorise(number); return {};
    case Command::Preset: preset_ = protocol::fromHundredths(request.value); return {};
    case Command::Price: hose_(number).price = protocol::fromHundredths(request.value); return {};
    case Command::ClearHose: clear(number); return protocol::replyTo(frame, {});
    case Command::SaleData: body = saleBody(number, fault); break;
    case Command::Totaliser: body = totaliserBody(number, fault); break;
    case Command::TagRequest: {
        body = protocol::tagReply(number_, tag_.value_or(protocol::TagCode{}));
        if (fault == Fault::WrongTagHeader)
            body[0] = static_cast<std::uint8_t>(protocol::AddressHigh | (body[0] & 0x0F));
        // A tag is handed over once, even in a faulty reply; later requests get the default code
        // until another is presented.
        tag_.reset();
        break;
    }
    }
    // Only the body is halved, rounding down; the lead bytes taken from the request are still
    // sent.
    if (fault == Fault::Short)
        body.resize(body.size() / 2);
    return protocol::replyTo(frame, body);
}

}  // namespace qem::testing::simulators::agw
