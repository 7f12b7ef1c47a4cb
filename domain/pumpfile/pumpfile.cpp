/*
 * Keeps the state of one pump in its own ini file, "Pump1.Ini" for pump 1. Reading takes the whole
 * file into a document and picks values from it. Writing gathers changes first, then modify()
 * reads the file again under a lock, puts the changes in and replaces it. save() and
 * storeSaleData() reach modify() through apply(); resetAfterSale() calls it directly because one
 * of its values comes from the file.
 */
#include "domain/pumpfile/pumpfile.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "platform/ini/inidocument.h"
#include "platform/ini/sharedfile.h"
#include "platform/paths/paths.h"

#include <stdexcept>

namespace qem::domain::pumpfile {
namespace {

ini::IniDocument loadDocument(const std::filesystem::path& file)
{
    // When no content can be had the document is empty, so lookups fall back to their defaults
    // instead of failing.
    return ini::IniDocument(ini::readWholeFile(file).value_or(std::string()));
}

// Returns the number so that it can run in the constructor's initializer list, before a file name
// is made from it.
int checkedPump(int pump)
{
    if (pump < 1 || pump > static_cast<int>(MaxPumps))
        throw std::out_of_range("pump " + std::to_string(pump) + " outside 1.." + std::to_string(MaxPumps));
    return pump;
}

template <typename T>
T valueIn(const ini::IniDocument& document, const PumpKey<T>& key, const T& def)
{
    const auto text = document.value(key.section, key.name);
    // A missing key and a text that does not parse both end in the default.
    return text ? parsePumpValue<T>(*text).value_or(def) : def;
}

template <typename T>
void readInto(const ini::IniDocument& document, const PumpKey<T>& key, T& member)
{
    // The member's present value serves as the default, so a fresh PumpFileState decides what
    // load() gives for missing keys.
    member = valueIn(document, key, member);
}

// An optional text has no default: a missing key leaves the member without a value, which save()
// then does not write.
void readInto(const ini::IniDocument& document, const PumpKey<std::string>& key,
              std::optional<std::string>& member)
{
    member = document.value(key.section, key.name);
}

}  // namespace

PumpFile::PumpFile(int pump)
    : pump_(checkedPump(pump)), path_(paths::resolve(fileName(pump)))
{
}

std::string PumpFile::fileName(int pump)
{
    return "Pump" + std::to_string(pump) + ".Ini";
}

PumpFileContents PumpFile::contents() const
{
    return PumpFileContents(loadDocument(path_));
}

// Read, change and replace under the writers' lock, so no other writer's change is lost between.
void PumpFile::modify(const std::function<PumpFileChanges(const ini::IniDocument&)>& changesFor)
{
    const ini::WriterLock lock(path_);
    ini::IniDocument document = loadDocument(path_);
    // Keys that the changes do not name keep the values just read from the file.
    const PumpFileChanges changes = changesFor(document);
    for (const auto& value : changes.values_)
        document.setValue(value.section, value.key, value.text);
    ini::replaceFile(path_, document.text());
}

void PumpFile::apply(const PumpFileChanges& changes)
{
    modify([&](const ini::IniDocument&) { return changes; });
}

PumpFileState PumpFile::load() const
{
    const ini::IniDocument document = loadDocument(path_);
    PumpFileState state;
    // load() and save() walk the same list of keys, so a value added there is both read and
    // written.
    forEachPumpFileValue(state, [&](const auto& key, auto& member) { readInto(document, key, member); });
    return state;
}

void PumpFile::save(const PumpFileState& state)
{
    PumpFileChanges changes;
    forEachPumpFileValue(state, [&]<typename T, typename Member>(const PumpKey<T>& key, const Member& member) {
        if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
            // No value means no change: a key already in the file keeps its text and is not
            // removed.
            if (member)
                changes.set(key, *member);
        } else {
            changes.set(key, member);
        }
    });
    apply(changes);
}

PumpFileChanges saleDataChanges(text::Currency money, double liter, text::Currency ppl)
{
    namespace k = pumpkeys;
    // Step 1 is marked in the same set as the figures, so a single replacement of the file brings
    // in all four values.
    return PumpFileChanges().set(k::Money, money).set(k::Liter, liter).set(k::PPL, ppl).set(k::Step(1), true);
}

void PumpFile::storeSaleData(text::Currency money, double liter, text::Currency ppl)
{
    apply(saleDataChanges(money, liter, ppl));
}

void PumpFile::resetAfterSale()
{
    namespace k = pumpkeys;
    modify([](const ini::IniDocument& document) {
        // Read from the document under the lock, so hose 1's call figure takes over the latest
        // stored sale figure, or 0 if there is none.
        const double hose1Call = valueIn(document, k::HoseSale(1), 0.0);

        PumpFileChanges changes;
        changes.set(k::IdleToDisp, false)
            .set(k::HoseRaised, 0)
            .set(k::Hose, 0)
            .set(k::SaleOK, true)
            .set(k::ForceSale, false)
            .set(k::HoseCall(1), hose1Call)
            .set(k::Money, text::Currency())
            .set(k::Liter, 0.0)
            .set(k::PPL, text::Currency());
        // Clears steps 1 to 7, including the step 1 that storeSaleData() set.
        for (int step = 1; step <= static_cast<int>(SaleSteps); ++step)
            changes.set(k::Step(step), false);
        changes.set(k::Status, "Idle").set(k::TagNumber, "").set(k::Debtor, false);
        for (const auto& text : {k::Driver, k::DriverNum, k::AccNum, k::AccName, k::VechNum, k::FleetNum,
                                 k::OrderNum, k::OdoMeter})
            changes.set(text, "");
        changes.set(k::Attendant, "");
        return changes;
    });
}

}  // namespace qem::domain::pumpfile
