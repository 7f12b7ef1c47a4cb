#pragma once
// One Tokheim dispenser as the host sees it on its loop. The test scripts what happens at the pump
// (a nozzle lifted, fuel delivered, the nozzle hung up, a tag shown); the loop hands it the
// host's requests. The pump takes its prices (unit price, or the price table of a multi-hose
// model at its second address), is authorised with a preset whose money and volume limits it
// obeys, shows the running delivery on its display and counts it on its totalisers. A pump
// without a price asks for one ("Init").
//
// Scripted events that a real pump could not see in its state throw std::logic_error.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"
#include "till/drivers/tokheim/address.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/pricedownload.h"
#include "till/drivers/tokheim/requests.h"
#include "till/drivers/tokheim/scaling.h"
#include "till/drivers/tokheim/totals.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qem::testing::simulators::tokheim {

using qem::till::drivers::tokheim::Bytes;
using qem::till::drivers::tokheim::Command;
using qem::till::drivers::tokheim::Loop;

// Faults a pump can show in its answers.
enum class Fault {
    Silent,         // no answer at all
    BadComplement,  // one complement of the answer does not match its byte
    Type172,        // the type request answered with 172 (driven as 156)
    Init,           // the status "Init": the pump asks for its price
    UnknownStatus,  // the status byte 9F, which no table has
    EndedByPump,    // the status F0 (on loop A: the pump ended the delivery itself)
};

struct PumpSetup {
    int number = 1;
    int type = 156;
    char region = '1';
    char commaLit = '1';

    friend bool operator==(const PumpSetup&, const PumpSetup&) = default;
};

class SimulatedPump final : public common::CustomerPump {
public:
    SimulatedPump(Loop loop, const PumpSetup& setup);

    int number() const override { return setup_.number; }
    const PumpSetup& setup() const { return setup_; }
    const qem::till::drivers::tokheim::DispenserLayout& layout() const { return layout_; }

    // What happens at the pump.
    void liftNozzle() override { liftNozzle(1); }
    void liftNozzle(int hose);
    void deliver(double litres) override;  // at the lifted hose's price, up to the preset's limits
    void hangUp() override;
    void returnToIdle() override;
    void showTag(std::optional<unsigned> tag) { tag_ = tag; }

    // As a customer sees it.
    bool readyForCustomer() const override;
    bool authorised() const override { return state_ == State::Authorised; }
    double metered() const override;
    text::Currency meteredMoney() const override;
    double meterStep() const override;
    bool saleRead() const override { return saleRead_; }

    // Set-up: the prices and totalisers the pump holds before the test starts.
    void setPrice(text::Currency price, int hose = 1);
    void setTotals(int hose, double litres, text::Currency money);
    // The next `times` answers to `command` show `fault`; throws std::invalid_argument for a
    // fault that answer cannot show.
    void failNext(Command command, Fault fault, int times = 1);

    // What the pump holds, as the host would read it.
    std::optional<text::Currency> price(int hose = 1) const;
    qem::till::drivers::tokheim::HoseTotals totals(int hose) const;
    int liftedHose() const { return hose_; }
    bool delivering() const { return state_ == State::Delivering; }
    // The limits of the last authorisation, as the pump reads them.
    text::Currency moneyLimit() const;
    double volumeLimit() const;
    text::Currency authorisedPrice() const;
    std::uint8_t slowDown() const { return slowDown_; }
    const std::vector<Command>& commands() const { return commands_; }

    // The loop's side: the answer to a request at the pump's own address or its second one.
    Bytes answer(const qem::till::drivers::tokheim::Request& request, bool atSecondAddress);

private:
    enum class State { Idle, Call, Authorised, Delivering, Finished };

    std::optional<Fault> takeFault(Command command);
    Bytes withFault(Bytes reply, std::optional<Fault> fault) const;
    std::uint8_t statusByte() const;
    Bytes displayReply() const;
    void authorise(const qem::till::drivers::tokheim::Request& request);
    bool priced() const;
    std::uint64_t moneyDigitsOf(text::Currency money) const;
    [[noreturn]] void refuseEvent(const char* event) const;

    Loop loop_;
    PumpSetup setup_;
    qem::till::drivers::tokheim::DispenserLayout layout_;
    qem::till::drivers::tokheim::PumpScaling scaling_;

    State state_ = State::Idle;
    int hose_ = 0;
    std::array<std::optional<std::uint64_t>, 4> priceDigits_{};
    std::array<qem::till::drivers::tokheim::HoseTotals, 4> totals_{};
    std::uint64_t saleVolume_ = 0;  // in the display's volume unit
    std::uint64_t saleMoney_ = 0;   // money field digits
    std::uint64_t salePrice_ = 0;
    std::uint64_t moneyLimit_ = 0;
    std::uint64_t volumeLimit_ = 0;
    std::uint64_t authorisedPrice_ = 0;
    std::uint8_t slowDown_ = 0;
    std::optional<unsigned> tag_;
    bool saleRead_ = false;

    struct PendingFault {
        Fault fault;
        int times;
    };
    std::map<Command, PendingFault> faults_;
    std::vector<Command> commands_;
};

}  // namespace qem::testing::simulators::tokheim
