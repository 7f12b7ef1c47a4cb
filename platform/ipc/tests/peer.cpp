// Starts as a copy of a guarded program would: `qem_ipc_peer <program> [argument]` claims the
// program's name, prints the outcome and, when it owns the name, runs until asked to close.

#include "platform/ipc/instanceguard.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char* outcomeName(qem::ipc::StartOutcome outcome)
{
    switch (outcome) {
    case qem::ipc::StartOutcome::Owner:
        return "owner";
    case qem::ipc::StartOutcome::HandedOver:
        return "handed-over";
    case qem::ipc::StartOutcome::Unanswered:
        return "unanswered";
    case qem::ipc::StartOutcome::Busy:
        return "busy";
    }
    return "?";
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    qem::ipc::GuardHandlers handlers;
    handlers.close = [] {
        std::puts("closed");
        QCoreApplication::quit();
    };
    qem::ipc::InstanceGuard guard(argv[1], handlers);
    const auto outcome = guard.claim(argc > 2 ? argv[2] : "");
    std::puts(outcomeName(outcome));
    std::fflush(stdout);
    return outcome == qem::ipc::StartOutcome::Owner ? QCoreApplication::exec() : 0;
}
