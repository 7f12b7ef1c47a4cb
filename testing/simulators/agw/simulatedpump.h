#pragma once
// One AGW pump as the host sees it on the loop: a single-hose pump (always asked as hose 1) or a
// multi-hose pump with hoses 1 to 4, each hose in a state of its own (Idle, Call, Disp, Money,
// Stand-alone). The test scripts what happens at the pump (a nozzle lifted, fuel, the nozzle hung
// up, a tag held to the reader, the pump switched to stand-alone); the loop hands it the host's
// frames. A hose is authorised from Call and then reports Disp; a hung-up delivery waits in Money,
// its sale readable, until the host clears the hose (then Idle). A preset money limit stops the
// next delivery.
//
// Scripted events that a real pump could not see in its state throw std::logic_error, so a test
// that scripts an impossible sequence fails loudly.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"
#include "till/drivers/agw/address.h"
#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/statusreply.h"
#include "till/drivers/agw/tagreply.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qem::testing::simulators::agw {

using qem::till::drivers::agw::Bytes;
using qem::till::drivers::agw::ByteView;
using qem::till::drivers::agw::Command;
using qem::till::drivers::agw::Request;
using qem::till::drivers::agw::Status;

// Faults a pump can show in its replies.
enum class Fault {
    Silent,          // no reply at all, not even the three lead bytes
    Short,           // the reply stops half-way
    BadChecksum,     // a sale reply whose checksum nibble is off by one
    NotDecimal,      // a sale or totaliser reply with a digit nibble above 9
    WrongTagHeader,  // a tag reply that opens with 0xF0 + the pump digit instead of 0xD0 + it
};

class SimulatedPump final : public common::CustomerPump {
public:
    // `hoses`: 1 for a single-hose pump, 2 to 4 for a multi-hose pump.
    SimulatedPump(int number, int hoses);

    int number() const override { return number_; }
    int hoses() const { return hoseCount_; }
    qem::till::drivers::agw::Dispenser dispenser() const { return qem::till::drivers::agw::dispenserOf(hoses()); }

    // What happens at the pump, on a hose.
    void liftNozzle(int hose);
    void deliver(int hose, double litres);  // at the hose's price, up to a preset
    void hangUp(int hose);
    void presentTag(qem::till::drivers::agw::TagCode tag) { tag_ = tag; }
    void setStandAlone(bool standAlone) { standAlone_ = standAlone; }

    // As a customer sees it: the customer takes the next hose in turn, and returns to it.
    bool readyForCustomer() const override;
    bool authorised() const override { return hoseState(customerHose_) == Status::Disp; }
    double metered() const override { return hose_(customerHose_).volume; }
    text::Currency meteredMoney() const override { return hose_(customerHose_).money; }
    double meterStep() const override { return 0.01; }
    bool saleRead() const override;
    void liftNozzle() override;
    void deliver(double litres) override { deliver(customerHose_, litres); }
    void hangUp() override { hangUp(customerHose_); }
    void returnToIdle() override {}  // the host's clear-hose frame returns a hose to Idle

    // Set-up and what the test looks at.
    void setPrice(int hose, text::Currency price);
    void setTotaliser(int hose, double litres);
    // The next `times` replies to `command` show `fault`; throws std::invalid_argument for a fault
    // that reply cannot show.
    void failNext(Command command, Fault fault, int times = 1);

    Status hoseState(int hose) const;
    text::Currency price(int hose) const { return hose_(hose).price; }
    std::optional<text::Currency> preset() const { return preset_; }
    double totaliser(int hose) const { return static_cast<double>(hose_(hose).totalHundredths) / 100.0; }
    // The last delivery of the hose: litres and money.
    double volume(int hose) const { return hose_(hose).volume; }
    text::Currency money(int hose) const { return hose_(hose).money; }
    const std::vector<Request>& requests() const { return requests_; }  // all addressed to it

    // The loop's side: the bytes the pump sends for a request addressed to it (the request's
    // three lead bytes first), or nothing for the frames it does not answer.
    Bytes answer(const Request& request, ByteView frame);

private:
    struct Hose {
        Status state = Status::Idle;
        text::Currency price;
        double volume = 0;  // litres, in hundredths
        text::Currency money;
        std::int64_t totalHundredths = 0;
        bool nozzleUp = false;
        bool saleCleared = true;  // the last delivery's sale was read and cleared
    };

    const Hose& hose_(int number) const;
    Hose& hose_(int number);
    std::optional<Fault> takeFault(Command command);
    Bytes statusBody(int hose) const;
    Bytes saleBody(int hose, std::optional<Fault> fault) const;
    Bytes totaliserBody(int hose, std::optional<Fault> fault) const;
    void authorise(int hose);
    void clear(int hose);
    [[noreturn]] void refuseEvent(int hose, const char* event) const;

    int number_;
    int hoseCount_;
    // A multi-hose pump's electronics answer for all four hose places, fitted or not.
    std::vector<Hose> hoses_;
    int customerHose_ = 1;
    std::optional<text::Currency> preset_;
    std::optional<qem::till::drivers::agw::TagCode> tag_;
    bool standAlone_ = false;
    struct PendingFault {
        Fault fault;
        int times;
    };
    std::map<Command, PendingFault> faults_;
    std::vector<Request> requests_;
};

}  // namespace qem::testing::simulators::agw
