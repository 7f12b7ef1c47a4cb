/*
 * Counts ticks in two stages: idleTick() stops itself and asks for the countdown, countdownShown()
 * arms countdownTick(), and abort() returns to the first stage. Ticks for a stage that is not
 * running do nothing.
 */
#include "backoffice/core/idleclose.h"

namespace qem::backoffice::core {

IdleClose::Step IdleClose::idleTick(bool mainWindowActive)
{
    if (!idleTimerRunning_)
        return Step::None;
    // 600 active ticks bring the count to 600; the next tick opens the countdown, whichever window
    // is active.
    if (idleTicks_ >= kIdleTicks) {
        idleTicks_ = 0;
        idleTimerRunning_ = false;
        return Step::OpenCountdown;
    }
    idleTicks_ = mainWindowActive ? idleTicks_ + 1 : 0;
    return Step::None;
}

void IdleClose::countdownShown()
{
    closeTicks_ = 0;
    secondsLeft_ = kCountdownTicks;
    countdownRunning_ = true;
}

IdleClose::Step IdleClose::countdownTick()
{
    if (!countdownRunning_)
        return Step::None;
    ++closeTicks_;
    --secondsLeft_;
    if (closeTicks_ >= kCountdownTicks) {
        countdownRunning_ = false;
        return Step::EndProgram;
    }
    return Step::ShowCountdown;
}

void IdleClose::abort()
{
    countdownRunning_ = false;
    idleTimerRunning_ = true;
    idleTicks_ = 0;
    closeTicks_ = 0;
    secondsLeft_ = kCountdownTicks;
}

}  // namespace qem::backoffice::core
