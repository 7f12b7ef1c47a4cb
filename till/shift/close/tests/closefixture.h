#pragma once
// A till ready to close the fixture shift: its settings as it reads them at its start, its
// forecourt host with the fixture's reading drivers, its logs and attendant file, a scripted
// prompter and a clock that stands still, whose pauses the host's pacer waits at once unless a
// test gives the host a pacer of its own.

#include "platform/clock/manualclock.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/core/settings/attendfile.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/shiftstation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::shift::close::testing {

class ShiftCloseFixture : public qem::testing::station::StationTest {
protected:
    ShiftCloseFixture();

    // The settings read, the host made over the pumps.
    void startTill();
    // The close's services over this till as it stands (started when it is not yet).
    ShiftCloseServices& services();

    // Error.Log's messages, without their date and time.
    std::vector<std::string> errorMessages() const;

    clock::ManualClock clock{clock::makeLocalDateTime({2024, 1, 1, 15, 0, 0, 0})};
    forecourt::pacing::ClockPacer pacer{clock};
    forecourt::pacing::Pacer* pollPacer = &pacer;  // the pacer of the host startTill makes
    core::settings::TillSettings settings;
    forecourt::PumpStates pumps{};
    qem::till::forecourt::driverkit::testing::RecordingSales sales;
    qem::till::forecourt::driverkit::testing::RecordingScreen forecourtScreen;
    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::driverkit::DriverLinks driverLinks;
    forecourt::driverkit::DriverRegistry registry;
    ReadingDriver* driver = nullptr;
    std::unique_ptr<forecourt::host::TfrmMainProt> host;
    log::ErrorLog errorLog{clock};
    log::SaleLog saleLog{clock};
    core::settings::AttendantFile attendants{settings, errorLog};
    ShiftCloseLinks links;
    CloseCheckpoint checkpoint;

private:
    std::optional<ShiftCloseServices> services_;
};

}  // namespace qem::till::shift::close::testing
