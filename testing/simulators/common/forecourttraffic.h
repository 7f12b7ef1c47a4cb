#pragma once
// Customers at simulated pumps of any maker: now and then one drives up to a pump at rest and
// priced and lifts the nozzle, fills up once the till has authorised the pump, hangs up, and
// leaves once the till has read the sale. The caller drives it with tick(now) on any time line,
// so tests never wait.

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
};

enum class TrafficEventKind {
    NozzleLifted,  // a customer arrived and the pump calls
    Delivering,    // the till authorised the pump; fuel flows
    HungUp,        // the customer has the volume he wanted
    SaleRead,      // the till read the sale; the pump is back at Idle
    GaveUp,        // not authorised in time; the customer hung up and left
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
    std::map<int, Customer> customers_;  // by pump number
};

}  // namespace qem::testing::simulators::common
