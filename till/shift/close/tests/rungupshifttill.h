/*
 * Joins a simulated pump loop to a forecourt host and to the environment that sales are rung up
 * in, all on one clock. The constructor loads the settings, sets up the pumps and starts the host;
 * polls then carry deliveries from the loop through the host to the posting, and an OpenSale built
 * on saleEnvironment picks them up. The settings, pump states and clock are shared by these parts.
 */
#pragma once
// The till of the rung-up shift: the demo station's Gilbarco pumps on a simulated loop behind COM1,
// served on the test's clock, the forecourt host that polls them, the posting, and what a sale
// needs to be rung up and completed.

#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/tests/salestation.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/forecourt/posting/saleposting.h"
#include "till/forecourt/posting/tests/postingfixture.h"
#include "till/shift/close/tests/rungupshift.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::shift::close::testing {

// The order of the members matters: each is built from ones above it, as the clock is from device
// and loop, and they are destroyed in reverse, so the host goes before the posting, pacer and
// clock it was given.
struct RungUpShiftFixture::Till {
    Till();

    // Copies the values as they stand at the call, so it must come after the settings are loaded,
    // and later changes to settings do not reach the copy.
    core::sale::SaleSettings saleSettings() const
    {
        core::sale::SaleSettings sale;
        sale.PumpCount = settings.PumpCount;
        sale.StockTableSuffix = settings.StockTableSuffix;
        sale.CurrentShift = settings.CurrentShift;
        return sale;
    }

    qem::testing::pty::PtyPort device{comm::tPort::COM1};
    qem::testing::simulators::gilbarco::LoopSimulator loop;
    qem::testing::simulators::common::ServingClock clock{device, loop,
                                                         qem::testing::simulators::gilbarco::ServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};
    core::settings::TillSettings settings;
    forecourt::PumpStates pumps{};
    log::ErrorLog errorLog{clock};
    log::SaleLog saleLog{clock};
    std::vector<std::string> forecourtErrors;
    qem::till::forecourt::posting::testing::RecordingPostingScreen postingScreen;
    // Its error lambda holds this Till's address, so a Till must stay where it was built; the
    // fixture keeps it behind a unique_ptr.
    forecourt::posting::SalePosting posting{forecourt::posting::PostingEnvironment{
        .pumps = pumps,
        .screen = postingScreen,
        .clock = clock,
        .pacer = pacer,
        .writeErrorLog = [this](const std::string& line) { forecourtErrors.push_back(line); },
        .saleLog = saleLog,
        .AutoSaleMode = [] { return false; },
        .CashierName = [] { return std::string("MANAGER"); },
    }};
    qem::till::forecourt::driverkit::testing::RecordingScreen forecourtScreen;
    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::driverkit::DriverLinks links;
    std::unique_ptr<forecourt::host::TfrmMainProt> host;
    core::settings::AttendantFile attendants{settings, errorLog};
    core::sale::testing::RecordingDevices saleDevices;
    // Empty until the constructor has loaded the settings and started the host.
    std::optional<core::sale::SaleEnvironment> saleEnvironment;
};

}  // namespace qem::till::shift::close::testing
