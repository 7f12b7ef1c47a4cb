#pragma once
// One pump behind the PetroTec multiplexer box, as a customer uses it and as the box reports it.
// What happens at the pump becomes the box's frames (call, delivery start, hose back); the till's
// commands (authorise, stop, request sale, clear) move the pump on. The box hands each frame the
// pump reports to its queue (`BoxPump::Report`).
//
// Scripted events that a real pump could not see in its state throw std::logic_error, so a test
// that scripts an impossible sequence fails loudly.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"
#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/letters.h"
#include "till/drivers/petrotec/messages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::testing::simulators::petrotec {

using qem::till::drivers::petrotec::Command;
using qem::till::drivers::petrotec::CommandKind;
using qem::till::drivers::petrotec::MessageKind;
using qem::till::drivers::petrotec::PumpDigits;

// How the pump reports its next sale.
enum class SaleForm {
    AsItsDigits,         // "E" (5 digits) or "e" (6 digits)
    SixDigitT,           // "f"
    Lost,                // "L" (5 digits) or the 23-byte "l" (6 digits)
    LostLong,            // the 25-byte "l"
    DisagreeingAmounts,  // its usual form, with money 5 units more than litres at the price
};

struct PumpCounting {
    PumpDigits digits = PumpDigits::Five;
    char region = 'A';    // PumpConf Region: how prices and money travel
    char commaLit = '1';  // PumpConf CommaLit: how litres travel
};

class BoxPump final : public common::CustomerPump {
public:
    enum class State { Idle, Calling, Authorised, Delivering, HungUp, SaleSent, SaleRead };
    using Report = std::function<void(std::string frame)>;

    BoxPump(int number, PumpCounting counting, Report report);

    int number() const override { return number_; }
    const PumpCounting& counting() const { return counting_; }

    // What happens at the pump.
    void liftNozzle() override { liftNozzle(1); }
    void liftNozzle(int hose);
    void deliver(double litres) override;  // at the authorised price
    void hangUp() override;
    void returnToIdle() override;

    // As a customer sees it.
    bool readyForCustomer() const override { return state_ == State::Idle; }
    bool authorised() const override { return state_ == State::Authorised || state_ == State::Delivering; }
    double metered() const override { return litres_; }
    text::Currency meteredMoney() const override { return money_; }
    double meterStep() const override { return 0.01; }
    bool saleRead() const override { return state_ == State::SaleRead; }

    void reportNextSaleAs(SaleForm form) { nextSaleForm_ = form; }

    State state() const { return state_; }
    int hose() const { return hose_; }
    // The price of the last authorisation, as the box read its text.
    std::optional<text::Currency> price() const { return price_; }
    const std::vector<Command>& commands() const { return commands_; }  // all addressed to it
    int stops() const;
    // The sale frame as the pump reports it now.
    std::string saleFrame() const;

    // The box's side: a command addressed to this pump.
    void take(const Command& command);

private:
    [[noreturn]] void refuseEvent(const char* event) const;

    int number_;
    PumpCounting counting_;
    Report report_;
    State state_ = State::Idle;
    int hose_ = 0;
    std::optional<text::Currency> price_;
    double litres_ = 0;
    text::Currency money_;
    SaleForm nextSaleForm_ = SaleForm::AsItsDigits;
    SaleForm saleForm_ = SaleForm::AsItsDigits;
    std::vector<Command> commands_;
};

}  // namespace qem::testing::simulators::petrotec
