#pragma once
// A station with a shift to close, and what tests compare before and after a close: the demo
// station's main forecourt till (its report's fuel sections on) in its first shift, with fuel and
// shop sales, a log-in, pay-type takings, attendants' totals, pump, grade, tank and totaliser
// figures and a sale trace.

#include "platform/db/value.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/driverregistry.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/shift/close/shiftclose.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::close::testing {

inline constexpr int FixtureShift = 1;

// The demo station's pumps are `pumpMaker`'s (testing/demo/demopumps.h).
void buildShiftStation(const std::filesystem::path& root, std::string_view pumpMaker = "gilbarco");

// A pump driver that answers shift reads with fixed totalisers, as a Gilbarco pump does: hose 1's
// litres and money into Totalise. A pump without a reading does not answer. It notes every poll
// with the shift the settings file names at that moment, and the stamp each shift read saw. A
// poll may wait on its pacer, in steps, as a poll does on the wire.
class ReadingDriver final : public forecourt::driverkit::PumpDriver {
public:
    struct Reading {
        double litres = 0;
        text::Currency money{};
    };

    explicit ReadingDriver(forecourt::driverkit::DriverContext& context) : context_(context) {}

    void Connect(int) override { open_ = true; }
    bool portOpen() const override { return open_; }
    forecourt::pacing::Task<> Poll(int pump) override;
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

    std::map<int, Reading> readings;
    std::vector<std::string> polls;
    std::vector<forecourt::driverkit::ShiftCloseStamp> stamps;
    std::vector<std::chrono::milliseconds> pollPauses;  // each poll waits these, one after another
    std::vector<std::string> events;                     // "poll 1 ended", "read 1", in order

private:
    forecourt::driverkit::DriverContext& context_;
    bool open_ = false;
};

// The readings the fixture's pumps give: pump 1 a litre beyond the till's record, the others
// what the till carried.
std::map<int, ReadingDriver::Reading> fixtureReadings();

// Registers a family of one ReadingDriver, with the fixture's readings, for the fixture's pumps'
// protocol code (Gilbarco); `made` is told of the driver when a host creates it.
void registerReadingDriver(forecourt::driverkit::DriverRegistry& registry,
                           std::function<void(ReadingDriver&)> made = {});

// Runs the close on a pacer that waits at once, or on a till without pumps: it has ended on
// return. Throws when it has not.
CloseOutcome closeAtOnce(ShiftCloseServices& services, CloseScreen& screen);

using Rows = std::vector<std::vector<db::Value>>;

// What a close may change on the station, read as it stands.
struct StationState {
    std::map<std::string, Rows> tables;  // "TempData/SaleMast", "Shift 1/SaleMast", ... with a head row of names
    std::map<std::string, std::optional<std::string>> files;  // station path: content, nothing when missing
    std::string shiftNumber;  // [Main] ShiftNumber
};

StationState readStationState(int shift = FixtureShift);
// The same without the closing readings of Totalise, which the passes write before anything else.
StationState withoutReadings(StationState state);
// One line per table, row or file that differs.
std::vector<std::string> stateDifferences(const StationState& expected, const StationState& actual);

}  // namespace qem::till::shift::close::testing

namespace qem::db {
// Test failures show a value as its text.
void PrintTo(const Value& value, std::ostream* out);
}  // namespace qem::db
