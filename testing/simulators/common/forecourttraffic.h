#pragma once
// Customers at simulated pumps of any maker: now and then one drives up to a pump at rest and
// priced and lifts the nozzle, fills up once the till has authorised the pump, hangs up, and
// leaves once the till has read the sale. With quiet spells, the customers stop coming now and
// then until the forecourt has stood empty for a while, so that a till may close its shift. The
// caller drives it with tick(now) on any time line, so tests never wait.

#include "platform/text/currency.h"
#include "testing/simulators/common/customerpump.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qem::testing::simulators::common {

struct TrafficSettings {
    // Customers arrive between half and one and a half times this apart.
    std::chrono::milliseconds every = std::chrono::seconds(20);
    double slowestLitresPerSecond = 0.5;
    double fastestLitresPerSecond = 0.8;
    double fewestLitres = 5.0;
    double mostLitres = 45.0;
    // A customer whose pump is not authorised within this hangs up and drives off.
    std::chrono::milliseconds patience = std::chrono::minutes(1);
    // Customers come for `every`, then none comes until every pump has been free of customers for
    // `rest`; then they come again.
    struct QuietSpells {
        std::chrono::milliseconds every;
        std::chrono::milliseconds rest;
    };
    std::optional<QuietSpells> quietSpells;  // none: customers never stop coming
};

// The pace of the demo's customers: one about every 20 seconds, and every five minutes a spell in
// which none comes until the forecourt has stood empty for two minutes.
TrafficSettings demoTraffic();

enum class TrafficEventKind {
    NozzleLifted,  // a customer arrived and the pump calls
    Delivering,    // the till authorised the pump; fuel flows
    HungUp,        // the customer has the volume he wanted
    SaleRead,      // the till read the sale; the pump is back at Idle
    GaveUp,        // not authorised in time; the customer hung up and left
    QuietBegins,   // no new customer comes until the forecourt has rested (pump 0)
    QuietEnds,     // the forecourt has rested; customers come again (pump 0)
};

struct TrafficEvent {
    int pump = 0;
    TrafficEventKind kind = TrafficEventKind::NozzleLifted;
    double litres = 0;  // HungUp and SaleRead
    text::Currency money;     // HungUp and SaleRead

    friend bool operator==(const TrafficEvent&, const TrafficEvent&) = default;
};

// One line for the console: "Pump 2: hung up, 23.45 litres, 527.39".
std::string trafficLine(const TrafficEvent& event);

class ForecourtTraffic {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Report = std::function<void(const TrafficEvent&)>;

    // `pumps`: numbers of the pumps of `station` that customers use. The same seed gives the same
    // customers for the same ticks.
    ForecourtTraffic(CustomerPumps& station, std::vector<int> pumps, const TrafficSettings& settings,
                     std::uint64_t seed, Report report);

    // Moves every customer on to `now`; the first call starts the time line.
    void tick(TimePoint now);

private:
    enum class Stage { WaitingForAuthorisation, Delivering, WaitingForSaleRead };
    struct Customer {
        Stage stage = Stage::WaitingForAuthorisation;
        TimePoint arrived;
        TimePoint lastTick;
        double litresPerSecond = 0;
        double wantedLitres = 0;
        double pouredLitres = 0;
    };

    void arrive(TimePoint now);
    // Whether customers may come now; starts and ends the quiet spells.
    bool open(TimePoint now);
    // After the customers have moved on: a quiet spell ends once every pump has rested long enough.
    void rest(TimePoint now);
    std::chrono::steady_clock::duration nextGap();
    double draw(double low, double high);
    // Each returns false once the customer has left.
    bool waitForAuthorisation(CustomerPump& pump, Customer& customer, TimePoint now);
    void pour(CustomerPump& pump, Customer& customer, TimePoint now);
    bool waitForSaleRead(CustomerPump& pump);
    void report(const CustomerPump& pump, TrafficEventKind kind);

    CustomerPumps& station_;
    std::vector<int> pumps_;
    TrafficSettings settings_;
    std::mt19937_64 random_;
    Report report_;
    std::optional<TimePoint> nextArrival_;
    std::optional<TimePoint> nextQuiet_;     // while customers come, when the next quiet spell begins
    bool quiet_ = false;
    std::optional<TimePoint> restingSince_;  // in a quiet spell, since when no pump has a customer
    std::map<int, Customer> customers_;  // by pump number
};

}  // namespace qem::testing::simulators::common
