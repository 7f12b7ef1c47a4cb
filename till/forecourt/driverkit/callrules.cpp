/*
 * Decides whether a calling pump may be authorised, and clears what an earlier call left behind.
 * mayAuthorise tries automatic, tag and cashier authorisation in turn, reading a tag through the
 * driver's own reader or the till's link. Decisions rest on the shared pump state in memory; the
 * clearing methods write the pump's file through the pacer, and their callers await that write.
 */
#include "till/forecourt/driverkit/callrules.h"

#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

namespace qem::till::forecourt::driverkit {

CallSettings readCallSettings()
{
    const settings::QemPosIniFile settings = core::tillSettingsFile();
    return {settings.read(settings::qempos::Protocol::AutoAuth), settings.read(settings::qempos::Protocol::Authorise)};
}

// Clears the tag in the file only; PumpTagNumber in memory is handled by readOwnTag and
// mayAuthorise.
pacing::Task<> CallRules::forgetCallTag(int pump)
{
    // A depot authorisation's tags come at successive calls: an attendant taken at an earlier one stays.
    if (context_.settings.DepoTagging && context_.pumps[pump].depotTagsUnderWay())
        co_return;
    co_await writePumpFile(context_.pacer, pump,
                           domain::pumpfile::PumpFileChanges()
                               .set(domain::pumpfile::pumpkeys::Attendant, "")
                               .set(domain::pumpfile::pumpkeys::TagNumber, ""));
}

pacing::Task<bool> CallRules::readTag(int pump)
{
    if (!context_.links.ReadPumpTag)
        co_return noTagMatching(pump);
    const bool accepted = co_await context_.links.ReadPumpTag(pump);
    co_return accepted;
}

pacing::Task<bool> CallRules::readOwnTag(int pump)
{
    const std::string tag = co_await ownReader_.read(pump);
    if (tag.empty())
        co_return false;
    if (!context_.links.AssignPumpTag)
        co_return noTagMatching(pump);
    const bool accepted = context_.links.AssignPumpTag(pump, tag);
    // Stored only once accepted: a refused tag leaves the number empty, so the next call reads
    // again.
    if (accepted)
        context_.pumps[pump].PumpTagNumber = tag;
    co_return accepted;
}

bool CallRules::noTagMatching(int pump)
{
    // Without tag reading such a pump waits for ever: the cashier and the technician are told why.
    voice_.notice(pump, NoTagReaderNotice);
    // The pump number in the key gives each pump its own single log line, while the notice above
    // is repeated at every call.
    voice_.errorLogOnce("no tag reader " + std::to_string(pump),
                        "Pump " + std::to_string(pump) +
                            " reads a tag at its call, but this till has no tag reader - the pump is not authorised");
    return false;
}

// A tag-enabled pump gets true only from a tag read in this call; with a tag already stored or a
// preset pending the answer is false and the file is left alone.
pacing::Task<bool> CallRules::mayAuthorise(int pump, CallSettings settings, std::chrono::milliseconds beforeTagRead)
{
    auto& state = context_.pumps[pump];
    bool authorise = false;
    if (!state.PumpTagEnable && settings.AutoAuth) {
        authorise = true;
        co_await forgetCallTag(pump);
    }
    if (state.PumpTagEnable && state.PumpTagNumber.empty() && !state.PumpPresetPending) {
        co_await forgetCallTag(pump);
        if (ownReader_.read && state.PumpTagType == ownReader_.tagType) {
            authorise = co_await readOwnTag(pump);
        } else {
            co_await context_.pacer.pause(beforeTagRead);
            authorise = co_await readTag(pump);
        }
        if (!authorise)
            state.PumpTagNumber.clear();
    }
    // Tested even when AutoAuth has already said yes, so a cashier's pending request is used up by
    // this call and cannot authorise a later one.
    if (!state.PumpTagEnable && settings.Authorise && state.PumpManualAuth) {
        authorise = true;
        state.PumpManualAuth = false;
        co_await forgetCallTag(pump);
    }
    co_return authorise;
}

bool CallRules::stackHasRoom(int pump)
{
    // Counted afresh at each call, so that a sale rung up or voided since is seen.
    const auto& links = context_.links;
    // With SaleStackLimit 2, one stacked sale leaves room and two do not.
    const int stacked = links.GetCurrentStack ? links.GetCurrentStack(pump) : context_.pumps[pump].PumpStackCount;
    return stacked < context_.settings.SaleStackLimit;
}

pacing::Task<> CallRules::forgetPreviousAccount(int pump, domain::pumpfile::PumpFileChanges alsoWrite)
{
    namespace k = domain::pumpfile::pumpkeys;
    auto& state = context_.pumps[pump];
    // The depot tags of one authorisation come at successive calls.
    if (context_.settings.DepoTagging && state.depotTagsUnderWay())
        co_return;
    // Memory is cleared before the write is awaited, so code running while it is pending no longer
    // sees the old account.
    state.PumpDebtor = false;
    state.PumpAccNum.clear();
    state.PumpAccName.clear();
    state.PumpVechNum.clear();
    co_await writePumpFile(context_.pacer, pump,
                           domain::pumpfile::PumpFileChanges()
                               .set(k::AccNum, "")
                               .set(k::AccName, "")
                               .set(k::Attendant, "")
                               .set(k::VechNum, "")
                               .set(k::Debtor, false)
                               .append(alsoWrite));
}

}  // namespace qem::till::forecourt::driverkit
