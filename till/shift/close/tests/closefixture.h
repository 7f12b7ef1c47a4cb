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

namespace qem::shift::testing {

class ShiftCloseFixture : public qem::testing::StationTest {
protected:
    ShiftCloseFixture();

    // The settings read, the host made over the pumps.
    void startTill();
    // The close's services over this till as it stands (started when it is not yet).
    ShiftCloseServices& services();

    // Error.Log's messages, without their date and time.
    std::vector<std::string> errorMessages() const;

    ManualClock clock{makeLocalDateTime({2024, 1, 1, 15, 0, 0, 0})};
    ClockPacer pacer{clock};
    Pacer* pollPacer = &pacer;  // the pacer of the host startTill makes
    TillSettings settings;
    PumpStates pumps{};
    qem::testing::RecordingSales sales;
    qem::testing::RecordingScreen forecourtScreen;
    qem::testing::ScriptedPrompter prompter;
    DriverLinks driverLinks;
    DriverRegistry registry;
    ReadingDriver* driver = nullptr;
    std::unique_ptr<TfrmMainProt> host;
    ErrorLog errorLog{clock};
    SaleLog saleLog{clock};
    AttendantFile attendants{settings, errorLog};
    ShiftCloseLinks links;
    CloseCheckpoint checkpoint;

private:
    std::optional<ShiftCloseServices> services_;
};

}  // namespace qem::shift::testing
