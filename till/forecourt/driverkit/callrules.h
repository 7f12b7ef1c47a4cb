#pragma once
// When a calling pump may be authorised, for every maker: a pump without tag reading when
// [Protocol] AutoAuth is on, or when the cashier asked ([Protocol] Authorise and the pump's
// PumpManualAuth, which one call uses up); a tag-enabled pump when its tag was accepted; and
// never while its stack holds as many unpaid sales as SaleStackLimit allows. A tag-enabled pump
// on a till that reads no tags says so on its tile and once in Error.Log.

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <functional>
#include <string>

namespace qem::till::forecourt::driverkit {

struct CallSettings {
    bool AutoAuth = false;
    bool Authorise = false;
};

// [Protocol] AutoAuth and Authorise of the till's settings, read afresh at every call.
CallSettings readCallSettings();

// A maker whose pumps carry a tag reader of their own: for pumps of tag type `tagType` the tag is
// read over the driver's loop (empty when none) and matched through AssignPumpTag.
struct OwnTagReader {
    std::string tagType;
    std::function<pacing::Task<std::string>(int pump)> read;
};

class CallRules {
public:
    // The tile's notice for a tag-enabled pump that this till cannot read tags for.
    static constexpr const char* NoTagReaderNotice = "No Tag Reader";

    CallRules(DriverContext& context, DriverVoice& voice) : context_(context), voice_(voice) {}

    // The tag is read only when none is stored for the call and no preset is pending, after the
    // protocol's pause `beforeTagRead` (the own reader keeps its own pace). Every way to yes forgets the attendant and tag of the
    // previous call in the pump's file.
    pacing::Task<bool> mayAuthorise(int pump, CallSettings settings, std::chrono::milliseconds beforeTagRead);
    // The pump's stack, counted afresh, has room for another sale.
    bool stackHasRoom(int pump);

    void setOwnTagReader(OwnTagReader reader) { ownReader_ = std::move(reader); }

    // A new call: the account, vehicle and attendant of the previous one are forgotten, in
    // memory and in the pump's file (with `alsoWrite` in the same write).
    pacing::Task<> forgetPreviousAccount(int pump, domain::pumpfile::PumpFileChanges alsoWrite = {});

private:
    pacing::Task<> forgetCallTag(int pump);
    pacing::Task<bool> readTag(int pump);
    pacing::Task<bool> readOwnTag(int pump);
    bool noTagMatching(int pump);

    DriverContext& context_;
    DriverVoice& voice_;
    OwnTagReader ownReader_;
};

}  // namespace qem::till::forecourt::driverkit
