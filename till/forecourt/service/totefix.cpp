/*
 * Turns a supervisor's request into new stored readings. The fix checks the right and then the
 * pump number, works out its changes from one fetch of the pump's file and applies them in one
 * call. Only then does it clear the variance that anyPumpVariance looks for, and write to the two
 * logs.
 */
#include "till/forecourt/service/totefix.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpkeys.h"
#include "platform/text/convert.h"

#include <algorithm>

namespace qem::till::forecourt::service {

namespace {

namespace k = domain::pumpfile::pumpkeys;

// All four hoses are gone through, whatever the pump's own hose count.
constexpr int FixedHoses = 4;

// The readings are money: copied exactly, never through a double.
domain::pumpfile::PumpKey<text::Currency> reading(const domain::pumpfile::PumpKey<double>& key)
{
    return {key.section, key.name};
}

// Only collects the changes; the caller applies them. With init 100.25, call 90 and sale 80,
// OnInit gives sale 100.25, and call as well when at rest, while OnCall gives sale 90 and leaves
// call alone.
domain::pumpfile::PumpFileChanges realigned(driverkit::ToteFix kind, const domain::pumpfile::PumpFileContents& stored)
{
    domain::pumpfile::PumpFileChanges changes;
    const bool delivering = stored.read(k::IdleToDisp);
    for (int hose = 1; hose <= FixedHoses; ++hose) {
        const auto init = stored.read(reading(k::HoseInit(hose)));
        const auto call = stored.read(reading(k::HoseCall(hose)));
        const auto sale = stored.read(reading(k::HoseSale(hose)));
        if (kind == driverkit::ToteFix::OnInit) {
            changes.set(reading(k::HoseSale(hose)), init);
            if (!delivering)
                changes.set(reading(k::HoseCall(hose)), init);
        } else if (sale != call) {
            changes.set(reading(k::HoseSale(hose)), call);
        }
    }
    return changes;
}

}  // namespace

bool TotaliserFixes::fix(driverkit::ToteFix kind, const std::string& pumpText)
{
    // The right is asked for before the number is looked at, so even an empty box brings up the
    // supervisor check.
    if (!env_.supervisorAllows()) {
        env_.ShowNoRightsWarning();
        return false;
    }
    if (pumpText.empty())
        return false;
    const auto pump = text::tryStrToInt(pumpText);
    // This range also guards the file and the pump entry used below. Text that is no number gives
    // an empty result and ends here too.
    if (!pump || *pump < 1 || *pump > env_.PumpCount()) {
        env_.prompter.error("Pump number not Enabled");
        return false;
    }
    domain::pumpfile::PumpFile file(*pump);
    const domain::pumpfile::PumpFileContents stored = file.contents();
    // A file that cannot be written keeps the variance: nothing has been realigned.
    file.apply(realigned(kind, stored));
    env_.pumps[*pump].PumpVariance = false;
    const char* what = kind == driverkit::ToteFix::OnInit ? "Fix Totalisers On Init" : "Fix Totalisers On Call";
    env_.writeErrorLog(std::string(what) + "  Pump Nu : " + std::to_string(*pump));
    // The litres come from the contents fetched before the fix, which changes readings only.
    env_.saleLog.WriteSaleLog(*pump, what, stored.read(k::Liter), 0.0, 0.0);
    return true;
}

bool anyPumpVariance(const PumpStates& pumps, int pumpCount)
{
    // The pumps are numbered 1 to 32 and throw outside that, so a count of 40 is cut to 32.
    const int last = std::clamp(pumpCount, 1, static_cast<int>(domain::pumpfile::MaxPumps));
    for (int pump = 1; pump <= last; ++pump)
        if (pumps[pump].PumpVariance)
            return true;
    return false;
}

}  // namespace qem::till::forecourt::service
