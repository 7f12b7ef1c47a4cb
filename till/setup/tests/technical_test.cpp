// The technical menu's work beside the pump clear: mechanical totalisers, debug switches, clock.

#include "platform/db/table.h"
#include "common/settings/qemposini.h"
#include "till/setup/clockset.h"
#include "till/setup/debugswitches.h"
#include "till/setup/mechtotes.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qem::till::setup::testing {
namespace {

// Gives pump 2 known readings for hoses 1 and 2 before each test; hoses 3 and 4 keep what the demo
// row holds.
class MechanicalTotals : public SetupStation {
protected:
    MechanicalTotals()
    {
        db::Table totals("ConfigData", "Totalise");
        totals.open();
        totals.findKey({db::Value::integer(2)});
        totals.edit();
        totals.fieldByName(field::Totalise::MTote1).setAsFloat(1234.5);
        totals.fieldByName(field::Totalise::MTote2).setAsFloat(88.125);
        totals.post();
    }

    // Reads the four stored columns of a pump's row directly, past the functions under test. The
    // table is opened anew at each call, so a test sees what was really posted.
    static std::vector<std::optional<double>> readings(int pump)
    {
        db::Table totals("ConfigData", "Totalise");
        totals.open();
        totals.findKey({db::Value::integer(pump)});
        std::vector<std::optional<double>> values;
        for (const db::FieldName hose : {field::Totalise::MTote1, field::Totalise::MTote2, field::Totalise::MTote3,
                                         field::Totalise::MTote4}) {
            const auto reading = totals.fieldByName(hose);
            // The null test comes first so that an empty reading stays apart from a reading of 0;
            // the window's text shows both alike.
            values.push_back(reading.isNull() ? std::nullopt : std::optional(reading.asFloat()));
        }
        return values;
    }
};

TEST_F(MechanicalTotals, APumpShowsABoxPerHose)
{
    // The count is held between 1 and 4: no hoses still gives one box, and 6 hoses give four.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 4}};
    for (const auto& [hoses, boxes] : cases)
        EXPECT_EQ(hoseBoxCount(hoses), boxes) << hoses << " hoses";
}

TEST_F(MechanicalTotals, ReadingsShowWithThreeDecimals)
{
    // The text is padded to three places, so 1234.5 reads 1234.500.
    EXPECT_EQ(readMechanicalTotals(2, settings), (HoseBoxes{"1234.500", "88.125", "0.000", "0.000"}));
    EXPECT_FALSE(readMechanicalTotals(40, settings)) << "a pump without a row shows nothing";
}

TEST_F(MechanicalTotals, ASaveTracesEachFilledHoseAndStoresAllFour)
{
    // Hose 1 is typed with the value it already has, and it is still traced. The old reading is
    // logged as a plain number, 1234.5, and the new one exactly as typed, 1234.500. Hoses 3 and 4
    // are empty and leave no line in the log.
    const auto result = saveMechanicalTotals(2, {"1234.500", "90", "", ""}, settings, errorLog);
    EXPECT_EQ(result.outcome, TotalsSaved::Saved);
    EXPECT_EQ(errorLogLines(), (std::vector<std::string>{
                                   "Pump Nu : 2 Hose1 Old Tote : 1234.5",
                                   "Pump Nu : 2 Hose1 New Tote : 1234.500",
                                   "Pump Nu : 2 Hose2 Old Tote : 88.125",
                                   "Pump Nu : 2 Hose2 New Tote : 90",
                               }));
    EXPECT_EQ(readings(2), (std::vector<std::optional<double>>{1234.5, 90.0, std::nullopt, std::nullopt}))
        << "an empty box stores an empty reading";
}

TEST_F(MechanicalTotals, ABoxThatIsNoNumberSavesNothing)
{
    const auto before = readings(2);
    // The second box holds a letter O in place of a zero. The first box is a good number that
    // differs from the stored 1234.5, so the unchanged row proves that all boxes are checked
    // before anything is written or traced.
    const auto result = saveMechanicalTotals(2, {"1300", "9O.5", "", ""}, settings, errorLog);
    EXPECT_EQ(result.outcome, TotalsSaved::NotANumber);
    // Boxes are counted from 1, as the hoses are.
    EXPECT_EQ(result.box, 2);
    EXPECT_EQ(readings(2), before);
    EXPECT_TRUE(errorLogLines().empty());
}

TEST_F(MechanicalTotals, APumpWithoutARowSavesNothing)
{
    // The text is a valid number, so the missing row alone decides the outcome, and no trace is
    // left for a save that did not happen.
    EXPECT_EQ(saveMechanicalTotals(40, {"1", "", "", ""}, settings, errorLog).outcome, TotalsSaved::NoRow);
    EXPECT_TRUE(errorLogLines().empty());
}

using DebugSwitches = SetupStation;

// Looks a switch up by the name of its control, so the tests do not depend on the order of the
// list.
const DebugSwitch& switchNamed(std::string_view control)
{
    const auto switches = debugSwitches();
    return *std::ranges::find(switches, control, &DebugSwitch::control);
}

TEST_F(DebugSwitches, TheWindowOpensWithTheLoadedKeysOnly)
{
    // QemTag is set here although its box must open unticked, which shows that a key in the file
    // is not enough for the window to load it. No key for the enrolment pump is written, so edTag
    // has to come from its default.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Debug]\nSaleInfo=1\nQemTag=1\nGilSleep=150\n");

    EXPECT_EQ(loadSwitch(switchNamed("chkGilbarco")), "1");
    EXPECT_EQ(loadSwitch(switchNamed("chkQemTag")), "0") << "never loaded: it starts unticked";
    EXPECT_EQ(loadSwitch(switchNamed("chkCRC")), "0");
    EXPECT_EQ(loadSwitch(switchNamed("edgilsleep")), "150");
    EXPECT_EQ(loadSwitch(switchNamed("edTag")), "1") << "the enrolment pump defaults to pump 1";
}

TEST_F(DebugSwitches, EachChangeIsWrittenAtOnce)
{
    // The value is a bool for a tick box and text for an edit box.
    storeSwitch(switchNamed("CheckBox3"), true);
    storeSwitch(switchNamed("chkMainMPI"), true);
    EXPECT_TRUE(storeSwitch(switchNamed("edTag"), std::string("3")));
    // The refused text must leave the 3 stored just before, which is read back below.
    EXPECT_FALSE(storeSwitch(switchNamed("edTag"), std::string("3a"))) << "the enrolment pump is a number";
    EXPECT_TRUE(storeSwitch(switchNamed("edgilsleep"), std::string("")));
    const settings::QemPosIniFile settingsFile;
    EXPECT_TRUE(settingsFile.read(settings::qempos::Protocol::CommsErrorCount));
    EXPECT_TRUE(settingsFile.read(settings::qempos::Debug::MPIMAIN)) << "both MPI boxes write one key";
    EXPECT_EQ(settingsFile.read(settings::qempos::Debug::PumpNumTag), 3);
    // An emptied box is stored as an empty text; the fallback would tell a key that was never
    // written from one that is empty.
    EXPECT_EQ(settingsFile.text(settings::qempos::Debug::GilSleep, "missing"), "");
}

// Stands in for the computer's clock: it keeps the times it is given, or throws when a refusal is
// set. The throw comes before the time is kept, so a refused time never appears in the list.
class RecordingClockSetter final : public clock::setting::ClockSetter {
public:
    void setUtc(clock::setting::UtcTime utc) override
    {
        if (refusal)
            throw clock::setting::ClockSetError(*refusal);
        set.push_back(utc);
    }
    std::vector<clock::setting::UtcTime> set;
    std::optional<std::string> refusal;
};

using ComputerClock = SetupStation;

TEST_F(ComputerClock, TheChosenTimeIsTheStationsLocalTime)
{
    RecordingClockSetter setter;
    // With the zone two hours ahead of UTC, 01:30 on 5 March is 23:30 on 4 March in UTC, so the
    // conversion has to carry across midnight as well as change the hour.
    const auto chosen = clock::makeLocalDateTime({2024, 3, 5, 1, 30, 0, 0});
    EXPECT_TRUE(setComputerClock(chosen, setter, prompter, errorLog, QTimeZone(2 * 3600)));
    using namespace std::chrono;
    EXPECT_EQ(setter.set,
              std::vector<clock::setting::UtcTime>{clock::setting::UtcTime(sys_days(2024y / March / 4) + 23h + 30min)});
}

TEST_F(ComputerClock, ARefusalIsToldAndLogged)
{
    RecordingClockSetter setter;
    setter.refusal = "Interactive authentication required.";
    prompter.expectError("Error setting time");
    // The setter's exception must not escape: it becomes a false result, a message to the operator
    // and a log line that carries the setter's reason.
    EXPECT_FALSE(setComputerClock(clock.now(), setter, prompter, errorLog, QTimeZone(2 * 3600)));
    EXPECT_EQ(errorLogLines(),
              std::vector<std::string>{"Error setting time - Interactive authentication required."});
}

}  // namespace
}  // namespace qem::till::setup::testing
