/*
 * Plays customers at simulated pumps, moved on by tick() alone, which takes the time from its
 * caller. Each tick may let a new customer arrive, then takes every present customer a step
 * through waiting for authorisation, delivering and waiting for the sale to be read, and last
 * checks whether a quiet spell is over. The customers are kept in a map by pump number, so a pump
 * has one at most. Times, amounts and pump choices are drawn from one seeded generator, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "testing/simulators/common/forecourttraffic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace qem::testing::simulators::common {

namespace {

std::string moneyText(text::Currency money)
{
    // Adds half a cent before dividing, to round to the nearest cent. With a Scale of 10000, for
    // instance, a raw 985050 becomes 9851 cents and prints as 98.51.
    const std::int64_t cents = (money.raw() + text::Currency::Scale / 200) / (text::Currency::Scale / 100);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

std::string litresText(double litres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f litres", litres);
    return text;
}

double seconds(std::chrono::steady_clock::duration span) { return std::chrono::duration<double>(span).count(); }

// The smallest volume step the pump counts, halved: less than that would not move its meter.
double halfVolumeStep(const CustomerPump& pump) { return pump.meterStep() / 2; }

}  // namespace

std::string trafficLine(const TrafficEvent& event)
{
    std::string line = "Pump " + std::to_string(event.pump) + ": ";
    switch (event.kind) {
    case TrafficEventKind::NozzleLifted: return line + "a customer lifts the nozzle";
    case TrafficEventKind::Delivering: return line + "authorised, delivering";
    case TrafficEventKind::HungUp:
        return line + "hung up, " + litresText(event.litres) + ", " + moneyText(event.money);
    case TrafficEventKind::SaleRead:
        return line + "sale read by the till, back to Idle (" + litresText(event.litres) + ", " +
               moneyText(event.money) + ")";
    case TrafficEventKind::GaveUp: return line + "not authorised in time, the customer hung up and left";
    case TrafficEventKind::QuietBegins:
        // Quiet spells concern the whole forecourt, so the "Pump 0: " prefix built above is
        // dropped.
        return "Quiet spell: no new customer until every pump has been free for a while";
    case TrafficEventKind::QuietEnds: return "The quiet spell is over: customers come again";
    }
    return line;
}

TrafficSettings demoTraffic()
{
    TrafficSettings settings;
    settings.quietSpells = TrafficSettings::QuietSpells{std::chrono::minutes(5), std::chrono::minutes(2)};
    return settings;
}

ForecourtTraffic::ForecourtTraffic(CustomerPumps& station, std::vector<int> pumps, const TrafficSettings& settings,
                                   std::uint64_t seed, Report report)
    : station_(station), pumps_(std::move(pumps)), settings_(settings), random_(seed), report_(std::move(report))
{
    // Fails at construction, not in the middle of a run. The station is held by reference and must
    // outlive this object.
    for (const int number : pumps_) station_.customerPump(number);  // throws for a pump the station does not have
}

void ForecourtTraffic::tick(TimePoint now)
{
    if (!nextArrival_) nextArrival_ = now + nextGap();
    // open() has to come first: it also starts the quiet spells, which must happen even on ticks
    // when no arrival is due.
    if (open(now) && now >= *nextArrival_) {
        arrive(now);
        nextArrival_ = now + nextGap();
    }
    for (auto at = customers_.begin(); at != customers_.end();) {
        CustomerPump& pump = station_.customerPump(at->first);
        Customer& customer = at->second;
        bool stays = true;
        switch (customer.stage) {
        case Stage::WaitingForAuthorisation: stays = waitForAuthorisation(pump, customer, now); break;
        case Stage::Delivering: pour(pump, customer, now); break;
        case Stage::WaitingForSaleRead: stays = waitForSaleRead(pump); break;
        }
        // erase() returns the following entry, which keeps the iterator valid when a customer
        // leaves.
        at = stays ? std::next(at) : customers_.erase(at);
    }
    rest(now);
}

bool ForecourtTraffic::open(TimePoint now)
{
    // Without quiet spells this is always true, and during one it stays false until rest() ends
    // it.
    if (!settings_.quietSpells || quiet_) return !quiet_;
    if (!nextQuiet_) nextQuiet_ = now + settings_.quietSpells->every;
    if (now < *nextQuiet_) return true;
    quiet_ = true;
    restingSince_.reset();
    if (report_) report_(TrafficEvent{0, TrafficEventKind::QuietBegins, 0, text::Currency()});
    return false;
}

void ForecourtTraffic::rest(TimePoint now)
{
    if (!quiet_) return;
    if (!customers_.empty()) {
        // A customer still present when the spell began holds the rest back: the time counts from
        // the first tick that finds the forecourt empty.
        restingSince_.reset();
        return;
    }
    if (!restingSince_) restingSince_ = now;
    if (now - *restingSince_ < settings_.quietSpells->rest) return;
    quiet_ = false;
    nextQuiet_ = now + settings_.quietSpells->every;
    // The old arrival time passed during the spell and would bring a customer on the very next
    // tick, so a new gap is drawn.
    nextArrival_ = now + nextGap();
    if (report_) report_(TrafficEvent{0, TrafficEventKind::QuietEnds, 0, text::Currency()});
}

std::chrono::steady_clock::duration ForecourtTraffic::nextGap()
{
    const double every = seconds(settings_.every);
    // With 20 seconds set, the gap lies between 10 and 30 seconds.
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(draw(every / 2, every * 3 / 2)));
}

double ForecourtTraffic::draw(double low, double high)
{
    // The distribution needs ordered bounds; equal or reversed ones give `low` and use up no
    // random number.
    if (!(high > low)) return low;
    return std::uniform_real_distribution<double>(low, high)(random_);
}

void ForecourtTraffic::arrive(TimePoint now)
{
    // A pump without its price is out of service until the till sends one.
    std::vector<int> free;
    for (const int number : pumps_) {
        if (!customers_.contains(number) && station_.customerPump(number).readyForCustomer())
            free.push_back(number);
    }
    // With every pump taken the customer drives on.
    if (free.empty()) return;
    const auto choice = std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random_);
    CustomerPump& pump = station_.customerPump(free[choice]);

    Customer customer;
    customer.arrived = now;
    customer.lastTick = now;
    customer.litresPerSecond = draw(settings_.slowestLitresPerSecond, settings_.fastestLitresPerSecond);
    // Rounded to hundredths of a litre, so 23.4567 becomes 23.46.
    customer.wantedLitres = std::round(draw(settings_.fewestLitres, settings_.mostLitres) * 100) / 100;
    pump.liftNozzle();
    customers_.emplace(pump.number(), customer);
    report(pump, TrafficEventKind::NozzleLifted);
}

bool ForecourtTraffic::waitForAuthorisation(CustomerPump& pump, Customer& customer, TimePoint now)
{
    // Looked at before the patience, so an authorisation seen on the last tick still counts.
    // Resetting lastTick keeps the waiting time from being poured as fuel.
    if (pump.authorised()) {
        customer.stage = Stage::Delivering;
        customer.lastTick = now;
        report(pump, TrafficEventKind::Delivering);
        return true;
    }
    if (now - customer.arrived < settings_.patience) return true;
    pump.hangUp();
    report(pump, TrafficEventKind::GaveUp);
    return false;
}

void ForecourtTraffic::pour(CustomerPump& pump, Customer& customer, TimePoint now)
{
    const double sinceLastTick = customer.litresPerSecond * seconds(now - customer.lastTick);
    customer.pouredLitres = std::min(customer.wantedLitres, customer.pouredLitres + sinceLastTick);
    customer.lastTick = now;
    // Compares with the meter instead of adding up steps, so small amounts are carried over. At
    // 0.8 litres a second, ticks of 0.05 seconds and a meter step of 0.1, the first 0.04 litres
    // wait and the second tick delivers 0.08. This needs metered() to start at zero for each
    // delivery.
    const double notYetCounted = customer.pouredLitres - pump.metered();
    if (notYetCounted >= halfVolumeStep(pump)) pump.deliver(notYetCounted);
    if (customer.pouredLitres < customer.wantedLitres) return;
    pump.hangUp();
    customer.stage = Stage::WaitingForSaleRead;
    report(pump, TrafficEventKind::HungUp);
}

bool ForecourtTraffic::waitForSaleRead(CustomerPump& pump)
{
    if (!pump.saleRead()) return true;
    // The report that follows still reads the volume and money, so returnToIdle() must leave both
    // standing.
    pump.returnToIdle();
    report(pump, TrafficEventKind::SaleRead);
    return false;
}

void ForecourtTraffic::report(const CustomerPump& pump, TrafficEventKind kind)
{
    if (!report_) return;
    TrafficEvent event{pump.number(), kind, 0, text::Currency()};
    if (kind == TrafficEventKind::HungUp || kind == TrafficEventKind::SaleRead) {
        event.litres = pump.metered();
        event.money = pump.meteredMoney();
    }
    report_(event);
}

}  // namespace qem::testing::simulators::common
