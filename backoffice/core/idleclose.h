#pragma once
// The idle close: a back office left on its main window for ten minutes counts down for a minute
// and then ends, unless someone aborts the countdown. Driven by one-second ticks, so it runs and
// is tested without timers.

namespace qem::backoffice::core {

class IdleClose {
public:
    static constexpr int kIdleTicks = 600;
    static constexpr int kCountdownTicks = 60;

    enum class Step {
        None,
        OpenCountdown,  // the idle timer stops and the countdown window opens
        ShowCountdown,  // the countdown shows secondsLeft() and closeTicks()
        EndProgram,     // the program ends at once
    };

    // The idle timer's tick: counts while the main window is the active window, else starts over.
    Step idleTick(bool mainWindowActive);
    // The countdown window opens (its activation): the minute starts.
    void countdownShown();
    // The countdown timer's tick.
    Step countdownTick();
    // Abort: the countdown stops and the idle count starts again from 0.
    void abort();

    bool idleTimerRunning() const { return idleTimerRunning_; }
    bool countdownRunning() const { return countdownRunning_; }
    int idleTicks() const { return idleTicks_; }
    int closeTicks() const { return closeTicks_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    bool idleTimerRunning_ = true;
    bool countdownRunning_ = false;
    int idleTicks_ = 0;
    int closeTicks_ = 0;
    int secondsLeft_ = kCountdownTicks;
};

}  // namespace qem::backoffice::core
