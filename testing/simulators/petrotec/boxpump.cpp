/*
 * Models one pump as a state machine driven from two sides. Customer events throw when the state
 * does not allow them, while till commands that do not fit are ignored. A full sale runs Idle,
 * Calling, Authorised, Delivering, HungUp, SaleSent, SaleRead, and returnToIdle closes it. Frames
 * leave through the report callback, which must hold a callable.
 */
#include "testing/simulators/petrotec/boxpump.h"

#include "till/drivers/petrotec/scaling.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qem::testing::simulators::petrotec {

namespace pt = qem::till::drivers::petrotec;

namespace {

constexpr std::int64_t boxMoneyStep = text::Currency::Scale / 100;
// What a disagreeing sale adds to its money: well beyond the one unit the till allows.
constexpr std::int64_t boxDisagreement = 5 * text::Currency::Scale;

text::Currency toCents(text::Currency money)
{
    // Rounds to whole steps of a hundredth: money worth 123.4 steps becomes 123, which is 1.23.
    return text::Currency::fromRaw(std::llround(static_cast<double>(money.raw()) / boxMoneyStep) * boxMoneyStep);
}

MessageKind saleKind(SaleForm form, PumpDigits digits)
{
    const bool five = digits == PumpDigits::Five;
    switch (form) {
    case SaleForm::SixDigitT: return MessageKind::SixDigitSaleT;
    case SaleForm::Lost: return five ? MessageKind::FiveDigitLostSale : MessageKind::SixDigitLostSale;
    case SaleForm::LostLong: return MessageKind::SixDigitLostSaleLong;
    case SaleForm::AsItsDigits:
    case SaleForm::DisagreeingAmounts: break;
    }
    return five ? MessageKind::FiveDigitSale : MessageKind::SixDigitSale;
}

}  // namespace

BoxPump::BoxPump(int number, PumpCounting counting, Report report)
    : number_(number), counting_(counting), report_(std::move(report))
{
}

void BoxPump::liftNozzle(int hose)
{
    if (state_ != State::Idle)
        refuseEvent("nozzle lift");
    hose_ = hose;
    litres_ = 0;
    money_ = text::Currency();
    // The state changes before the report, so a callback that looks at the pump sees it calling.
    state_ = State::Calling;
    report_(pt::callMessage(number_, hose, counting_.digits));
}

void BoxPump::deliver(double litres)
{
    if (state_ != State::Authorised && state_ != State::Delivering)
        refuseEvent("delivery");
    // Only the first portion reports the start; later calls just add litres.
    if (state_ == State::Authorised) {
        state_ = State::Delivering;
        report_(pt::boxMessage(pt::letter::DeliveryStart, number_));
    }
    // The running total is kept to 0.01 litre: 10.00 plus 0.004 stays 10.00.
    litres_ = std::round((litres_ + litres) * 100) / 100;
    // Priced from the total, so rounding does not add up over portions: 10.25 litres at 1.45 is
    // 14.8625, kept as 14.86. The price is always set here, since Authorised is entered only with
    // one.
    money_ = toCents(price_.value_or(text::Currency()) * litres_);
}

void BoxPump::hangUp()
{
    switch (state_) {
    case State::Calling:
    case State::Authorised: state_ = State::Idle; return;  // gone without fuel
    case State::Delivering:
        state_ = State::HungUp;
        // Fixes the form for this sale and resets the next one, so repeated requests get the same
        // form and a later reportNextSaleAs waits for the next hang-up.
        saleForm_ = std::exchange(nextSaleForm_, SaleForm::AsItsDigits);
        report_(pt::boxMessage(pt::letter::HoseBack, number_));
        return;
    default: refuseEvent("hang-up");
    }
}

void BoxPump::returnToIdle()
{
    if (state_ != State::SaleRead)
        refuseEvent("return to Idle");
    state_ = State::Idle;
}

int BoxPump::stops() const
{
    return static_cast<int>(std::ranges::count_if(commands_, [](const Command& c) { return c.kind == CommandKind::Stop; }));
}

std::string BoxPump::saleFrame() const
{
    const MessageKind kind = saleKind(saleForm_, counting_.digits);
    // Only the frame's money is raised; meteredMoney still gives the true amount.
    const text::Currency money =
        saleForm_ == SaleForm::DisagreeingAmounts ? money_ + text::Currency::fromRaw(boxDisagreement) : money_;
    const auto frame = pt::saleMessage(kind, number_, hose_, pt::litreCount(counting_.commaLit, litres_),
                                       pt::moneyCount(counting_.region, money));
    if (!frame)
        throw std::logic_error("pump " + std::to_string(number_) + " cannot report its sale: " +
                               std::string(pt::describe(frame.reason())));
    return *frame;
}

void BoxPump::take(const Command& command)
{
    // Recorded before any check, so stops() also counts commands that change nothing.
    commands_.push_back(command);
    switch (command.kind) {
    case CommandKind::Authorise:
        if (state_ != State::Calling || command.hose != hose_)
            return;
        // An unreadable price text clears the old price and leaves the pump calling.
        price_ = pt::priceOfText(counting_.region, command.priceText);
        if (price_)
            state_ = State::Authorised;
        return;
    case CommandKind::Stop:
        // Withdraws an authorisation before fuel flows; deliver then throws until a new one
        // arrives.
        if (state_ == State::Calling || state_ == State::Authorised)
            state_ = State::Calling;  // stays calling until the customer gives up
        return;
    case CommandKind::RequestSale:
        // SaleSent is accepted too, so the till may ask for the same sale again.
        if (state_ == State::HungUp || state_ == State::SaleSent) {
            state_ = State::SaleSent;
            report_(saleFrame());
        }
        return;
    case CommandKind::ClearToIdle:
        // The pump waits in SaleRead, refusing a nozzle lift, until returnToIdle is called.
        if (state_ == State::SaleSent || state_ == State::HungUp)
            state_ = State::SaleRead;
        return;
    case CommandKind::StartUp: return;
    }
}

void BoxPump::refuseEvent(const char* event) const
{
    throw std::logic_error("pump " + std::to_string(number_) + " cannot take a " + event + " in its state");
}

}  // namespace qem::testing::simulators::petrotec
