// The host's CPU for one tag identification on a large station (10,000 accounts, 20,000
// vehicles, 50 attendants), beside a tag read's time on the line: the tag pole's 110 ms, the
// MPI reader's 500 ms at least. The goal: the host's share stays under 5% of the read.

#include "till/accounts/tags/tagidentification.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/simulators/common/threadcpu.h"
#include "testing/station/tempstation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace qem::till::accounts::tags::bench {

namespace {

// These counts are also the numbers of the tags looked up below, so each case seeks the last row
// added to its table.
constexpr int Accounts = 10000;
constexpr int Vehicles = 20000;
constexpr int Attendants = 50;
// AssignPumpTag returns false at once for a pump out of range, so this must be a valid number or
// nothing is measured.
constexpr int Pump = 7;
// How long a read takes on the line before the tag reaches the host.
constexpr double PoleReadSeconds = 0.110;
// The 5% goal allows 25 ms of this read, and 5.5 ms of the pole's 110 ms.
constexpr double MpiReadSeconds = 0.500;

std::string tagOf(char kind, int number)
{
    // A letter, eleven digits and the closing zero take 13 of the 16 characters: tagOf('A', 10000)
    // is A00000010000. A different letter per table keeps a tag from matching in two of them.
    char text[16];
    std::snprintf(text, sizeof text, "%c%011d", kind, number);
    return text;
}

// Drops every message, so the measured time holds none of a screen's work.
class SilentScreen final : public TagScreen {
public:
    void showTagMessage(const std::string&) override {}
    void showAccountMessage(const std::string&) override {}
    void showClockInWarning(const std::string&) override {}
    void showAccountPanel(const AccountPanelView&, bool) override {}
    void LogPumpMessage(int, const std::string&) override {}
    void SignalSoundEvent(int) override {}
};

// Tables are filled in one transaction each: the station is laid out once for every case.
class LargeStation {
public:
    LargeStation()
    {
        // The tables are created first because the fills below open them; the rows all belong to
        // the transaction that commit ends.
        tables::CreatePermData();
        tables::CreateAttendant();
        tables::CreateDebtors1();
        tables::CreateDebtors2();
        db::Transaction fill({db::Database::fromAlias("PermData")});
        addAttendants();
        addAccounts();
        addVehicles();
        fill.commit();
        // Without this, identify stops after the attendants, and the account and vehicle cases
        // would be refused.
        settings.TaggingEnabled = true;
    }

    TagIdentification& tags() { return tags_; }

private:
    static void addAttendants()
    {
        namespace a = field::Attend;
        db::Table rows("PermData", "Attend");
        rows.open();
        for (int n = 1; n <= Attendants; ++n) {
            rows.append();
            rows.fieldByName(a::AttendantNo).setAsInteger(n);
            rows.fieldByName(a::AttendantName).setAsString("ATTENDANT " + std::to_string(n));
            rows.fieldByName(a::TagNumber).setAsString(tagOf('T', n));
            rows.fieldByName(a::Status).setAsBoolean(true);
            rows.post();
        }
    }

    static void addAccounts()
    {
        namespace dm = field::DebtMast;
        db::Table rows("PermData", "DebtMast");
        rows.open();
        for (int n = 1; n <= Accounts; ++n) {
            rows.append();
            rows.fieldByName(dm::AccNum).setAsInteger(n);
            rows.fieldByName(dm::AccName).setAsString("ACCOUNT " + std::to_string(n));
            rows.fieldByName(dm::TagNumber).setAsString(tagOf('A', n));
            rows.fieldByName(dm::Disable).setAsBoolean(false);
            // A balance of 100 under a limit of 5000 keeps the accounts clear of the credit limit,
            // so their tags and their vehicles' tags are accepted.
            rows.fieldByName(dm::AccLimit).setValue(db::moneyValue(text::Currency::fromUnits(5000)));
            rows.fieldByName(dm::RunningTotalFC).setValue(db::moneyValue(text::Currency::fromUnits(100)));
            rows.post();
        }
    }

    static void addVehicles()
    {
        namespace dv = field::DebtVech;
        db::Table rows("PermData", "DebtVech");
        rows.open();
        for (int n = 1; n <= Vehicles; ++n) {
            rows.append();
            rows.fieldByName(dv::VechReg).setAsString("REG" + std::to_string(n));
            // Gives each account two vehicles: n = 9999 and 19999 go to account 10000, n = 10000
            // and 20000 to account 1. The numbers stay within those addAccounts has filled in.
            rows.fieldByName(dv::AccNum).setAsInteger(1 + n % Accounts);
            rows.fieldByName(dv::TagNumber).setAsString(tagOf('V', n));
            rows.post();
        }
    }

    testing::station::TempStation station_;
    core::settings::TillSettings settings;
    forecourt::PumpStates pumps_{};
    // TagEnrolment keeps a reference to settings, and members are built in the order declared, so
    // settings stands above it and tags_, built from the others, comes last.
    TagEnrolment enrolment_{settings};
    DebtorAuthorisation waiting_;
    forecourt::posting::CurrentPumpSale sale_;
    SilentScreen screen_;
    TagIdentification tags_{{settings, pumps_, enrolment_, waiting_, screen_, [this] { return &sale_; }, {}}};
};

LargeStation& station()
{
    // Built on the first call and never deleted, so the cases share one station and no destructor
    // runs at exit.
    static auto* laidOut = new LargeStation;
    return *laidOut;
}

void identify(benchmark::State& state, const std::string& tag, bool authorised)
{
    try {
        // The station is laid out here, before the loop, so filling it is not timed and an error
        // while doing so reaches the catch below.
        TagIdentification& tags = station().tags();
        double hostSeconds = 0;
        for (auto _ : state) {
            const auto start = testing::simulators::common::threadCpuTime();
            const bool ok = tags.AssignPumpTag(Pump, tag);
            const double host =
                std::chrono::duration<double>(testing::simulators::common::threadCpuTime() - start).count();
            // A wrong answer means another path was timed than the one the case is named for, so
            // the case stops with an error.
            if (ok != authorised) {
                state.SkipWithError(("the tag was " + std::string(ok ? "accepted" : "refused")).c_str());
                return;
            }
            // UseManualTime takes its figures from here, so each iteration must set one.
            state.SetIterationTime(host);
            hostSeconds += host;
        }
        const double perRead = hostSeconds / static_cast<double>(state.iterations());
        state.counters["host_ms"] = perRead * 1e3;
        // A mean of 1.1 ms gives 1.0 here and 0.22 for the MPI reader.
        state.counters["pole_pct"] = 100.0 * perRead / PoleReadSeconds;
        state.counters["mpi_pct"] = 100.0 * perRead / MpiReadSeconds;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void AttendantTag(benchmark::State& state) { identify(state, tagOf('T', Attendants), true); }
void AccountTag(benchmark::State& state) { identify(state, tagOf('A', Accounts), true); }
// Goes through the attendants and the accounts before its own table is searched.
void VehicleTag(benchmark::State& state) { identify(state, tagOf('V', Vehicles), true); }
// Every table is searched and nothing found: the longest identification.
void UnknownTag(benchmark::State& state) { identify(state, tagOf('X', 1), false); }

BENCHMARK(AttendantTag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(AccountTag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(VehicleTag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(UnknownTag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

}  // namespace qem::till::accounts::tags::bench

BENCHMARK_MAIN();
