#pragma once
// TfrmPoleDisplay: the customer pole display, two lines of twenty characters on its own serial
// line. It shows each rung-up line with the running total, the tender and change, a clock with
// "Next Customer Please" while the till is idle, and a closing text. Nothing is ever sent while
// the display is switched off in the settings, and no failure of the display stops the till.

#include "common/comm/tcomm.h"
#include "platform/clock/clock.h"
#include "platform/text/currency.h"

#include <QTimer>

#include <string>
#include <string_view>

namespace qem::till::devices {

class TfrmPoleDisplay {
public:
    // Reads the settings and opens the display, as the window's creation does.
    explicit TfrmPoleDisplay(clock::Clock& clock);
    TfrmPoleDisplay(const TfrmPoleDisplay&) = delete;
    TfrmPoleDisplay& operator=(const TfrmPoleDisplay&) = delete;

    comm::TComm Comm1;
    QTimer Timer1;  // the idle text, every 5 s
    QTimer Timer2;  // brings the idle text back 80 s after a change display
    bool PoleDisplayEnabled = false;
    std::string Caption;  // the hidden window's caption: the last port error number

    // Reads section "Pole Display" again and opens the port (after a shift close).
    void OpenPole();
    void ClearPole();
    void ShowItem(std::string_view description, text::Currency lineAmount, text::Currency runningTotal);
    void ShowChange(text::Currency tendered, text::Currency change);
    // Leaves the closing text on the display and closes the port.
    void ShowTillClosed();

    void Timer1Timer();
    void Timer2Timer();
    void Comm1ComError(comm::TComm& Sender, int ECode);

private:
    clock::Clock& clock_;
};

}  // namespace qem::till::devices
