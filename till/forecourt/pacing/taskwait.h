#pragma once
// A window that must stay up until forecourt work has ended waits here: the thread's event loop
// runs on (timers, pacer pauses, polls) but takes no keys or clicks, so the cashier starts nothing
// else meanwhile.

#include "till/forecourt/pacing/task.h"

#include <QEventLoop>

namespace qem::till::forecourt::pacing {

template <class T>
T awaitServingEvents(Task<T>& task)
{
    if (!task.done()) {
        QEventLoop waiting;
        task.onDone([&waiting] { waiting.quit(); });
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return task.result();
}

}  // namespace qem::till::forecourt::pacing
