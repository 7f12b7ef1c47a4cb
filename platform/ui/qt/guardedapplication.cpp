/*
 * Wraps Qt's event delivery so that an exception leaving a handler ends in report instead of
 * unwinding through the event loop. report writes to the standard error first, then to the log
 * writer, then shows a box, so the failure is already recorded if a later step fails. Events
 * delivered while the box is open pass through notify again, and reporting_ keeps a failure among
 * them from opening a second box.
 */
#include "platform/ui/qt/guardedapplication.h"

#include "platform/ui/qt/stationfont.h"

#include <QThread>

#include <exception>
#include <iostream>

namespace qem::ui::qt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    if (!useStationFont())
        std::cerr << "The station's font " << stationFontFile() << " is not installed (Debian package fonts-wine)\n";
}

void GuardedApplication::reportFailuresTo(Prompter* prompter, LogWriter writeErrorLog)
{
    prompter_ = prompter;
    writeErrorLog_ = std::move(writeErrorLog);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        report(failure.what());
    } catch (...) {
        report("unknown failure");
    }
    // After a caught failure the event counts as handled.
    return true;
}

GuardedApplication* GuardedApplication::current() { return dynamic_cast<GuardedApplication*>(instance()); }

std::string GuardedApplication::messageFor(const std::string& what)
{
    return "This could not be done:\n\r" + what + "\n\rPlease try again or call your supervisor.";
}

std::string GuardedApplication::logLineFor(const std::string& what) { return "Action failed: " + what; }

void GuardedApplication::report(const std::string& what)
{
    std::cerr << logLineFor(what) << '\n';
    try {
        // An empty function would throw when called, so it is tested first.
        if (writeErrorLog_)
            writeErrorLog_(logLineFor(what));
    } catch (const std::exception& failure) {
        std::cerr << "Error.Log not written: " << failure.what() << '\n';
    }
    // A box belongs to the main thread; a failure while one is shown is only written.
    if (!prompter_ || reporting_ || QThread::currentThread() != thread())
        return;
    // Set before the box opens, because a modal box runs its own event loop and can re-enter
    // report before error returns.
    reporting_ = true;
    try {
        prompter_->error(messageFor(what));
    } catch (const std::exception& failure) {
        std::cerr << "Failure not shown: " << failure.what() << '\n';
    }
    reporting_ = false;
}

}  // namespace qem::ui::qt
