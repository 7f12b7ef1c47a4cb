#pragma once
// The poll thread. It only paces the cycle: it hands each poll to the main thread, where every
// serial exchange, table and window lives, and waits until that poll has ended (its waits on the
// wire run as the main thread's timers, so the main thread serves the screen meanwhile). While
// polling is off or stopped it sleeps on the flags, and it ends with the program.

#include "till/forecourt/host/pollcycle.h"

#include <QObject>
#include <QThread>

#include <functional>

namespace qem::till::forecourt::host {

// What the thread asks the main thread to run.
struct MainThreadCalls {
    // Starts the pump's poll; `done` is to be told once it has ended.
    std::function<void(int pump, std::function<void()> done)> pollPump;
    std::function<void()> resetProgress;
    std::function<void()> stepProgress;
    // The thread failed outside its steps and polls no more.
    std::function<void()> crashed;
};

class TokThread final : public QThread, private PollHandOver {
public:
    // `receiver` lives in the main thread; every call is delivered through its event queue.
    TokThread(PollCycleSetup setup, QObject& receiver, MainThreadCalls calls);
    // Ends the loop, also while a hand-over is pending, and waits for the thread.
    ~TokThread() override;

    TokThread(const TokThread&) = delete;
    TokThread& operator=(const TokThread&) = delete;

protected:
    void run() override;

private:
    void pollPump(int pump) override;
    void resetProgress() override;
    void stepProgress() override;
    void post(std::function<void()> call);

    PollCycleSetup setup_;
    QObject& receiver_;
    MainThreadCalls calls_;
};

}  // namespace qem::till::forecourt::host
