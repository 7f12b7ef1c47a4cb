#pragma once
// What the main screen's tests hand to it: the till's settings and session, the logs on a manual
// clock, scripted prompts, recorded program starts and silent sounds.

#include "platform/clock/manualclock.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/accounts/cashiersession.h"
#include "till/app/tests/recorders.h"
#include "till/app/tillsession.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/soundevents.h"

namespace qem::till::app::testing {

struct ScreenParts {
    explicit ScreenParts(clock::LocalDateTime start) : clock{start} {}

    core::settings::TillSettings settings;
    TillSession session;
    accounts::CashierSession cashier;
    qem::testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    log::ErrorLog errorLog{clock};
    log::AppErrorLog appErrorLog{clock};
    log::SaleLog saleLog{clock};
    RecordingLauncher launcher;
    SilentPlayer player;
    devices::SoundEvents sounds{player, errorLog.writer()};
};

}  // namespace qem::till::app::testing
