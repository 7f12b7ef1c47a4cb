#pragma once
// The one guard of every window's handlers in every program: the application object delivers
// each event (a key, a click, a timer, a queued call) inside a guard, so a failure that escapes a
// handler is told to the user, written to the program's error log and goes no further. The window
// and the program stay up; what the handler had not finished is not done. Without the guard such
// a failure would end the message loop and the program with it.

#include "platform/ui/prompter.h"

#include <QApplication>

#include <functional>
#include <string>

namespace qem::ui::qt {

class GuardedApplication final : public QApplication {
public:
    using LogWriter = std::function<void(const std::string& line)>;

    GuardedApplication(int& argc, char** argv);

    // Where failures are told and written; without them they only go to the standard error. The
    // prompter must stay until it is replaced (null: no box).
    void reportFailuresTo(Prompter* prompter, LogWriter writeErrorLog);

    bool notify(QObject* receiver, QEvent* event) override;

    // The application's guard, when the application object is a GuardedApplication.
    static GuardedApplication* current();

    // The box the user sees and the line the log gets for a failure with this description.
    static std::string messageFor(const std::string& what);
    static std::string logLineFor(const std::string& what);

private:
    void report(const std::string& what);

    Prompter* prompter_ = nullptr;
    LogWriter writeErrorLog_;
    bool reporting_ = false;
};

}  // namespace qem::ui::qt
