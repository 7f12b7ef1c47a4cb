// Depot mode on the reader network: the pump collects its tags one call handling at a time, and
// the account's standing is checked once every tag asked for is in.

#include "till/forecourt/host/tagmatching.h"

#include "domain/pumpfile/pumpkeys.h"
#include "platform/db/table.h"
#include "platform/text/currency.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace qem::till::forecourt::host {

namespace {

using namespace std::chrono_literals;
namespace k = domain::pumpfile::pumpkeys;

// Waits between the reader commands of one pass. The second applies only when the first read came
// back empty, so a pass waits 80 ms, or 130 ms with the second read, besides the commands
// themselves.
constexpr auto AfterFirstLight = 50ms;
constexpr auto BeforeSecondRead = 50ms;
constexpr auto BeforeGreenLight = 30ms;

// Shortens text for the fixed lengths of the in-memory pump fields; the pump file changes are
// given the uncut text.
std::string cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// A table that cannot be read may hold the tag: the look-up throws, and the tag is not taken
// as nobody's.
bool lookUp(std::string_view table, std::string_view index, const std::function<bool(qem::db::Table&)>& find)
{
    // The table lives only for this call, so find has to copy out whatever the caller needs before
    // it returns.
    qem::db::Table rows("PermData", table);
    rows.open();
    if (!index.empty())
        rows.setIndexName(index);
    return find(rows);
}

// The first row, in the table's order, whose TagNumber is the tag (exactly, case counting).
bool firstWithTag(qem::db::Table& rows, qem::db::FieldName tagField, const std::string& tag)
{
    // On a match the cursor stays on the found row, and the caller reads its other fields from
    // there.
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName(tagField).asString() == tag)
            return true;
    return false;
}

text::Currency moneyOf(qem::db::Table& row, qem::db::FieldName name)
{
    return text::Currency::fromRaw(row.fieldByName(name).asMoney().units);
}

}  // namespace

// Only the "Tag" command's answer is used. The views must stay valid across the await, which holds
// for the literals passed here.
pacing::Task<std::string> TagMatching::depotCommand(int pump, driverkit::TagNetworkReader& reader,
                                                    std::string_view function, std::string_view mode)
{
    const std::string tag = co_await reader.SendTagCommand(pump, function, mode, "Off");
    co_return tag;
}

// One pass takes at most one tag. What has been collected stays in TagRequirement between passes,
// and the answer is true only in the pass that sees TagDone set.
pacing::Task<bool> TagMatching::depotReading(int pump)
{
    auto& state = env_.context.pumps[pump];
    auto& flags = state.TagRequirement;
    const auto& settings = env_.context.settings;
    // The cast gives null both when no reader is supplied and when the one supplied is of another
    // type, so the single test below covers both.
    auto* reader = dynamic_cast<driverkit::TagNetworkReader*>(
        env_.reader ? env_.reader(driverkit::TagReaderKind::QemNetwork) : nullptr);
    if (!reader) {
        refuse(pump, "this till has no reader network for depot tags");
        co_return false;
    }
    // Tags not asked for count as given.
    if (!settings.DepoFirstTagEnable)
        flags[TagDriver] = true;
    // One setting answers for two flags because an account's tag and a vehicle's tag each satisfy
    // both. With only this tag enabled, the driver's and attendant's flags start as given and a
    // single tag completes the set.
    if (!settings.DepoSecondTagEnable)
        flags[TagAccount] = flags[TagVehicle] = true;
    if (!settings.DepoThirdTagEnable)
        flags[TagAttendant] = true;
    if (flags[TagDone])
        co_return false;

    const std::string number = std::to_string(pump);
    // Once the account is in, the prompt turns to the attendant and the first command is "Off"
    // instead of "Red".
    indicator((flags[TagAccount] ? "Reading Attendant Tag on Pump: " : "Reading Debtor Tag on Pump: ") + number);
    co_await depotCommand(pump, *reader, flags[TagAccount] ? "Off" : "Red", "On");
    co_await env_.context.pacer.pause(AfterFirstLight);
    std::string tag = co_await depotCommand(pump, *reader, "Tag", "On");
    // An empty answer is tried once more. If that is empty too, the pass ends with the flags as
    // they were, and the next call starts over.
    if (tag.empty()) {
        co_await env_.context.pacer.pause(BeforeSecondRead);
        tag = co_await depotCommand(pump, *reader, "Tag", "On");
    }
    co_await env_.context.pacer.pause(BeforeGreenLight);
    co_await depotCommand(pump, *reader, "Green", "Off");
    if (tag.empty())
        co_return false;

    // No value means the tables could not be read, false that the tag was not accepted. They are
    // kept apart so that a table failure is not shown as an invalid tag.
    const std::optional<bool> checked = co_await matchChecked(pump, tag);
    if (!checked) {
        indicator("Tag not checked on Pump: " + number);
        co_await depotCommand(pump, *reader, "Green", "Off");
        co_return false;
    }
    if (!*checked) {
        indicator("Invalid Tag on Pump: " + number);
        co_await depotCommand(pump, *reader, "Green", "Off");
        co_return false;
    }
    // The tag was good but others are still outstanding; the flags keep it for the next pass.
    if (!flags[TagDone])
        co_return false;
    // PumpDepoTagDone carries the outcome on, since the flags are cleared for the next collection.
    state.PumpDepoTagDone = true;
    indicator("");
    ClearTagFlags(pump);
    co_return true;
}

pacing::Task<bool> TagMatching::MatchTag(int pump, const std::string& tag)
{
    const std::optional<bool> checked = co_await matchChecked(pump, tag);
    // Callers of this form cannot tell an unreadable table from a tag that was refused.
    co_return checked.value_or(false);
}

// Tries the outstanding kinds in turn and stops at the first that knows the tag. The matchers
// update memory at once and gather their file entries in changes, which is written once at the
// end.
pacing::Task<std::optional<bool>> TagMatching::matchChecked(int pump, const std::string& tag)
{
    auto& flags = env_.context.pumps[pump].TagRequirement;
    domain::pumpfile::PumpFileChanges changes;
    std::optional<bool> matched = false;
    try {
        // The order decides when a tag is on file twice: one held by both an attendant and an
        // account counts as the attendant's while that flag is open. matched has a value
        // throughout the try block, so it can be dereferenced.
        if (!flags[TagAttendant])
            matched = matchAttendant(pump, tag, changes);
        if (!flags[TagAccount] && !*matched)
            matched = matchAccount(pump, tag, changes);
        if (!flags[TagVehicle] && !*matched)
            matched = matchVehicle(pump, tag, changes);
        if (!flags[TagDriver] && !*matched)
            matched = matchDriver(pump, tag, changes);
        // Runs even when nothing matched, and may overturn the result either way: an account over
        // its limit turns true into false.
        matched = checkAccount(pump, *matched, changes);
    } catch (const std::exception& failure) {
        refuse(pump, std::string("tag tables cannot be read - ") + failure.what());
        // A handler cannot contain co_await, so the file write stands after it and serves both
        // outcomes.
        matched.reset();
    }
    // What was found before a failure stays the pump's, in memory and in its file alike.
    co_await driverkit::writePumpFile(env_.context.pacer, pump, std::move(changes));
    co_return matched;
}

bool TagMatching::matchAttendant(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes)
{
    auto& state = env_.context.pumps[pump];
    std::string name;
    const bool found = lookUp("Attend", "TagNum", [&](qem::db::Table& rows) {
        // The status is read only once the key is found; an attendant whose Status is false is
        // treated as unknown.
        if (!rows.findKey({tag}) || !rows.fieldByName(field::Attend::Status).asBoolean())
            return false;
        name = rows.fieldByName(field::Attend::AttendantName).asString();
        return true;
    });
    if (!found)
        return false;
    state.PumpAttendant = cut(name, domain::pumpfile::PumpAttendantLength);
    changes.set(k::Attendant, name);
    auto& flags = state.TagRequirement;
    flags[TagAttendant] = true;
    // An attendant's tag before any account's, with no driver's asked for: a cash sale.
    if (!flags[TagAccount] && !flags[TagVehicle] && flags[TagDriver] && !flags[TagDone]) {
        // forgetAccount empties PumpAccNum, so the checkAccount that follows returns early and
        // TagDone stands. The attendant recorded above is kept by the true argument.
        flags[TagAccount] = flags[TagVehicle] = flags[TagDone] = true;
        forgetAccount(pump, changes, true);
    }
    return true;
}

bool TagMatching::matchAccount(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes)
{
    auto& state = env_.context.pumps[pump];
    std::string number;
    std::string name;
    const bool found = lookUp("DebtMast", "", [&](qem::db::Table& rows) {
        if (!firstWithTag(rows, field::DebtMast::TagNumber, tag))
            return false;
        // The number is held as text; checkAccount turns it back into a number to find the row.
        number = text::floatToStr(rows.fieldByName(field::DebtMast::AccNum).asFloat());
        name = rows.fieldByName(field::DebtMast::AccName).asString();
        return true;
    });
    if (!found)
        return false;
    state.PumpAccNum = cut(number, domain::pumpfile::PumpAccNumLength);
    state.PumpAccName = cut(name, domain::pumpfile::PumpAccNameLength);
    state.PumpDebtor = true;
    changes.set(k::Debtor, true).set(k::AccNum, number).set(k::AccName, name);
    // An account's tag also settles the vehicle, so no vehicle tag is asked for afterwards.
    state.TagRequirement[TagAccount] = state.TagRequirement[TagVehicle] = true;
    return true;
}

bool TagMatching::matchVehicle(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes)
{
    auto& state = env_.context.pumps[pump];
    std::string number, name, registration, fleet;
    const bool found = lookUp("DebtVech", "", [&](qem::db::Table& rows) {
        if (!firstWithTag(rows, field::DebtVech::TagNumber, tag))
            return false;
        number = text::floatToStr(rows.fieldByName(field::DebtVech::AccNum).asFloat());
        name = rows.fieldByName(field::DebtVech::AccName).asString();
        registration = rows.fieldByName(field::DebtVech::VechReg).asString();
        fleet = rows.fieldByName(field::DebtVech::FleetNum).asString();
        return true;
    });
    if (!found)
        return false;
    state.PumpAccNum = cut(number, domain::pumpfile::PumpAccNumLength);
    state.PumpAccName = cut(name, domain::pumpfile::PumpAccNameLength);
    state.PumpVechNum = cut(registration, domain::pumpfile::PumpVechNumLength);
    state.PumpDebtor = true;
    // The callback is optional. It runs after the account and registration are in memory but
    // before the pump file is written.
    if (env_.vehicleIdentified)
        env_.vehicleIdentified(pump);
    changes.set(k::VechNum, registration)
        .set(k::FleetNum, fleet)
        .set(k::Debtor, true)
        .set(k::AccNum, number)
        .set(k::AccName, name);
    state.TagRequirement[TagVehicle] = state.TagRequirement[TagAccount] = true;
    return true;
}

bool TagMatching::matchDriver(int pump, const std::string& tag, domain::pumpfile::PumpFileChanges& changes)
{
    auto& state = env_.context.pumps[pump];
    std::string name, employee;
    const bool found = lookUp("Drivers", "", [&](qem::db::Table& rows) {
        if (!firstWithTag(rows, field::Drivers::TagNumber, tag))
            return false;
        name = rows.fieldByName(field::Drivers::Name).asString();
        employee = rows.fieldByName(field::Drivers::EmpNu).asString();
        return true;
    });
    if (!found)
        return false;
    // Marks the sale as a debtor's but names no account; that has to come from an account's or a
    // vehicle's tag.
    state.PumpDebtor = true;
    changes.set(k::Debtor, true).set(k::Driver, name).set(k::DriverNum, employee);
    state.TagRequirement[TagDriver] = true;
    return true;
}

bool TagMatching::checkAccount(int pump, bool matched, domain::pumpfile::PumpFileChanges& changes)
{
    auto& state = env_.context.pumps[pump];
    auto& flags = state.TagRequirement;
    // Nothing is judged until all four flags are in. The test for an empty number also covers cash
    // sales and keeps std::stod, which throws on empty text, from being reached.
    if (!flags[TagAttendant] || !flags[TagAccount] || !flags[TagVehicle] || !flags[TagDriver] ||
        state.PumpAccNum.empty())
        return matched;
    struct Standing {
        bool disabled = false;
        text::Currency limit;
        text::Currency balance;
    } standing;
    const bool found = lookUp("DebtMast", "", [&](qem::db::Table& rows) {
        if (!rows.findKey({std::stod(state.PumpAccNum)}))
            return false;
        standing = {rows.fieldByName(field::DebtMast::Disable).asBoolean(),
                    moneyOf(rows, field::DebtMast::AccLimit), moneyOf(rows, field::DebtMast::RunningTotalFC)};
        return true;
    });
    if (!found)
        return matched;
    const text::Currency none;
    if (standing.disabled) {
        // The message needs PumpAccName, so it is built before forgetAccount clears it.
        smartCard("Pump Nu : " + std::to_string(pump) + "  Account Suspended : " + state.PumpAccName);
        forgetAccount(pump, changes, false);
        flags[TagDone] = false;
        return matched;
    }
    if (standing.limit < none)
        return matched;
    // A limit of zero means no limit. Otherwise the balance must stay below it: with a limit of
    // 500.00, a balance of 499.99 passes and 500.00 does not.
    if (standing.limit == none || standing.limit > standing.balance) {
        // No money preset here: a pending pre-pay's amount stays the pump's.
        flags[TagDone] = true;
        smartCard("");
        return true;
    }
    // Doubles serve only the display; the comparison above was made on money values.
    smartCard("Account Nu : " + state.PumpAccNum + "  Account Suspended " +
              "Credit Limit = " + text::floatToStr(standing.limit.toDouble()) +
              "  Account Balance = " + text::floatToStr(standing.balance.toDouble()));
    forgetAccount(pump, changes, false);
    flags[TagDone] = false;
    // False even though the tag itself was known, so depotReading reports it as invalid.
    return false;
}

// Clears the account in memory at once, while the file side is only noted in changes until
// matchChecked writes it.
void TagMatching::forgetAccount(int pump, domain::pumpfile::PumpFileChanges& changes, bool keepAttendant)
{
    auto& state = env_.context.pumps[pump];
    changes.set(k::AccNum, "").set(k::AccName, "").set(k::VechNum, "").set(k::FleetNum, "").set(k::Debtor, false);
    if (!keepAttendant)
        changes.set(k::Attendant, "");
    changes.set(k::Driver, "").set(k::DriverNum, "");
    state.PumpAccNum.clear();
    state.PumpAccName.clear();
    state.PumpVechNum.clear();
    state.PumpDebtor = false;
}

}  // namespace qem::till::forecourt::host
