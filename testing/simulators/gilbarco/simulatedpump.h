#pragma once
// One Gilbarco pump as the host sees it on the loop. The test scripts what happens at the pump
// (nozzle lift, delivery, hang-up, stop); the loop hands it the host's commands and data blocks.
// A pump takes the price download and the money preset, is authorised from Idle or Call, stops
// delivering at its preset, and counts its deliveries on its electronic totalisers.
//
// Scripted events that a real pump could not see in its state throw std::logic_error, so a test
// that scripts an impossible sequence fails loudly.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/byteanswers.h"
#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/saleanswer.h"
#include "till/drivers/gilbarco/totalsanswer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qem::testing::simulators::gilbarco {

using qem::till::drivers::gilbarco::Bytes;
using qem::till::drivers::gilbarco::ByteView;
using qem::till::drivers::gilbarco::Command;
using qem::till::drivers::gilbarco::Status;

// Faults a pump can show in its answers.
enum class Fault {
    Silent,        // no answer at all (an authorisation is not taken)
    WrongAddress,  // status or data-request answer with another pump's address
    UnknownCode,   // status answer with a code that gives no status word (0xA)
    BadCheck,      // sale or totals answer whose check nibble does not match
    Short,         // sale or totals answer that stops half-way
};

class SimulatedPump final : public common::CustomerPump {
public:
    // `newFormat`: the pump counts prices and sales in hundredths ([Gilbarco] New), else thousandths.
    SimulatedPump(int number, bool newFormat);

    int number() const override { return number_; }
    bool newFormat() const { return newFormat_; }

    // What happens at the pump.
    void liftNozzle() override;
    void deliver(double litres) override;  // at the pump's price, up to its preset
    void hangUp() override;
    void pressStop();
    void returnToIdle() override;  // a pump whose delivery has ended goes back to Idle on its own

    // As a customer sees it.
    bool readyForCustomer() const override { return status() == Status::Idle && price() > text::Currency(); }
    bool authorised() const override { return status() == Status::PPay; }
    double metered() const override { return sale().volume; }
    text::Currency meteredMoney() const override { return sale().money; }
    double meterStep() const override { return newFormat_ ? 0.01 : 0.001; }

    // Set-up: the price and totalisers the pump holds before the test starts.
    void setPrice(text::Currency price);  // throws std::invalid_argument when the pump cannot hold it
    void setTotalisers(double litres, text::Currency money);
    // The next `times` answers to `command` show `fault`; throws std::invalid_argument for a
    // fault that answer cannot show.
    void failNext(Command command, Fault fault, int times = 1);

    Status status() const;
    text::Currency price() const;
    std::optional<text::Currency> preset() const;
    qem::till::drivers::gilbarco::Sale sale() const;  // the current or last sale, as the host scales it
    qem::till::drivers::gilbarco::TotalsDigits totals() const;
    const std::vector<Command>& commands() const { return commands_; }  // all addressed to it
    // Once a delivery has ended: whether the host has asked for its sale since.
    bool saleRead() const override { return saleRead_; }
    int refusedBlocks() const { return refusedBlocks_; }

    // The loop's side: the bytes the pump sends after the echo of `command`.
    Bytes answer(Command command);
    bool awaitsBlock() const { return awaitsBlock_; }
    // One byte of the data block that follows an accepted data request; false once it is whole.
    bool takeBlockByte(std::uint8_t byte);
    // Another command came before the block was whole.
    void abandonBlock();

private:
    enum class State { Idle, Call, Authorised, Delivering, Finished, Stopped };

    std::optional<Fault> takeFault(Command command);
    void authorise();
    void takeBlock();
    qem::till::drivers::gilbarco::SaleDigits saleDigits() const;
    [[noreturn]] void refuseEvent(const char* event) const;

    int number_;
    bool newFormat_;
    std::int64_t unitsPerWhole_;  // 100 with the New format, else 1000

    State state_ = State::Idle;
    bool nozzleUp_ = false;
    std::int64_t priceUnits_ = 0;
    std::optional<std::int64_t> presetHundredths_;
    std::int64_t volumeUnits_ = 0;
    std::int64_t moneyUnits_ = 0;
    std::int64_t volumeTotalUnits_ = 0;
    std::int64_t moneyTotalUnits_ = 0;

    struct PendingFault {
        Fault fault;
        int times;
    };
    std::map<Command, PendingFault> faults_;
    std::vector<Command> commands_;
    bool awaitsBlock_ = false;
    Bytes block_;
    int refusedBlocks_ = 0;
    bool saleRead_ = false;
};

}  // namespace qem::testing::simulators::gilbarco
