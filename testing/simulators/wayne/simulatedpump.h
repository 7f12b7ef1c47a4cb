#pragma once
// One Wayne Dir, iGem or M70 pump as the till sees it on the current loop. The test scripts what
// happens at the pump (nozzle lift on a hose, delivery, hang-up, stand-alone); the loop hands it
// the till's requests. A pump takes its hoses' prices, is authorised on a hose, counts its
// deliveries on each hose's litre and money totalisers, and keeps the volume of its last delivery
// until it is authorised again. A preset (frame 2 with its quantity, then frame 3) limits the
// delivery of the authorisation that follows it to that volume count.
//
// Scripted events that a real pump could not see in its state throw std::logic_error.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"
#include "till/drivers/wayne/family.h"
#include "till/drivers/wayne/frame.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qem::testing::simulators::wayne {

using qem::till::drivers::wayne::Bytes;
using qem::till::drivers::wayne::Family;
using qem::till::drivers::wayne::FrameValues;
using qem::till::drivers::wayne::Request;

// Faults a pump can show in its replies.
enum class Fault {
    Silent,          // no reply at all
    Short,           // the reply breaks off half-way
    OtherPump,       // the reply names another pump
    CorruptValue,    // a value byte whose complement does not match
    WrongValue,      // values that read well but are not the pump's own: d1 and d3's high digit one up
    NonDecimal,      // a totaliser or sale value with a nibble above 9
};

// How the pump counts: litres and money of an iGem pump's own sale values by the pump's comma
// code and region letter, as the till scales them.
struct PumpCounting {
    char commaLit = '1';
    char region = 'A';
};

inline constexpr int MostHoses = 3;

class SimulatedPump final : public common::CustomerPump {
public:
    SimulatedPump(int number, Family family, int hoses = 1, PumpCounting counting = {});

    int number() const override { return number_; }
    Family family() const { return family_; }
    int hoses() const { return hoses_; }

    // What happens at the pump.
    void liftNozzle() override { liftNozzle(1); }
    void liftNozzle(int hose);
    void deliver(double litres) override;  // at the hose's price
    void hangUp() override;
    void returnToIdle() override {}
    // An M70 pump serving on its own, without the till.
    void setStandAlone(bool alone);

    // As a customer sees it.
    bool readyForCustomer() const override;
    bool authorised() const override { return state_ == State::Authorised || state_ == State::Delivering; }
    double metered() const override;
    text::Currency meteredMoney() const override;
    double meterStep() const override;
    bool saleRead() const override { return state_ == State::Idle && saleRead_; }

    // Set-up and faults.
    void setPrice(int hose, text::Currency price);
    void setTotalisers(int hose, double litres, text::Currency money);
    // After `after` sound replies, the next `times` replies show `fault` (behind faults already
    // queued).
    void failNext(Fault fault, int times = 1, int after = 0);

    std::optional<text::Currency> price(int hose) const;
    double litreTotaliser(int hose) const;
    text::Currency moneyTotaliser(int hose) const;
    int authorisedHose() const { return authorisedHose_; }
    int authorisations() const { return authorisations_; }
    // The volume count the present or last authorisation was preset to; nothing without a preset.
    std::optional<std::uint32_t> presetCount() const { return presetCount_; }
    const std::vector<Request>& requests() const { return requests_; }  // all addressed to it

    // The loop's side: the reply to `request`, nothing for a request the pump does not answer.
    std::optional<Bytes> answer(const Request& request);

private:
    enum class State { Idle, Call, Authorised, Delivering, Finished };

    struct Hose {
        std::optional<text::Currency> price;
        std::int64_t litreHundredths = 0;
        std::int64_t moneyHundredths = 0;
    };

    std::optional<FrameValues> values(const Request& request);
    FrameValues statusValues() const;
    std::uint8_t statusCode() const;
    std::uint32_t volumeCount() const;
    std::optional<Bytes> withFault(std::uint8_t address, FrameValues reply, Fault fault) const;
    void noteSaleRead(const Request& request);
    Hose& hose(int number);
    const Hose& hose(int number) const;
    [[noreturn]] void refuseEvent(const char* event) const;

    int number_;
    Family family_;
    int hoses_;
    PumpCounting counting_;
    State state_ = State::Idle;
    int nozzleHose_ = 0;       // lifted or delivering hose
    int authorisedHose_ = 0;
    int authorisations_ = 0;
    std::optional<std::uint32_t> presetCount_;
    std::optional<std::uint32_t> sentQuantity_;  // frame 2's quantity, until frame 3 arms it
    std::optional<std::uint32_t> armedPreset_;   // for the next authorisation
    double deliveredLitres_ = 0;
    bool standAlone_ = false;
    bool saleRead_ = false;
    int statusAsksSinceHangUp_ = 0;
    std::map<int, Hose> hoseData_;
    std::vector<std::optional<Fault>> faults_;  // nothing: a sound reply
    std::vector<Request> requests_;
};

}  // namespace qem::testing::simulators::wayne
