/*
 * Settles whether a starting program becomes the running copy or passes its argument to one that
 * already runs. claim() asks over the socket while it holds the start lock, and starts a
 * GuardServer only when nothing listens there. From then on the server's thread calls answer(),
 * which stores the text under textMutex_ and queues the handlers to the thread that made the
 * guard.
 */
#include "platform/ipc/instanceguard.h"

#include "platform/ipc/guardaddress.h"
#include "platform/ipc/guardclient.h"
#include "platform/ipc/guardserver.h"
#include "platform/ipc/startlock.h"

#include <QMetaObject>
#include <QObject>

namespace qem::ipc {

InstanceGuard::InstanceGuard(std::string program, GuardHandlers handlers, clock::Clock& clock)
    : program_(std::move(program)), handlers_(std::move(handlers)), clock_(clock),
      handlerContext_(std::make_unique<QObject>())
{
}

// Defined here because the header only forward-declares QObject and GuardServer, and unique_ptr
// needs the full types to delete them.
InstanceGuard::~InstanceGuard() = default;

StartOutcome InstanceGuard::claim(std::string_view argument)
{
    const GuardAddress address = guardAddress(program_);
    // Held until claim() returns, so asking and listening form one step; otherwise two starts
    // could both find no server and both take the socket.
    const std::optional<StartLock> lock = StartLock::acquire(address.lockFile, clock_, startLockWait);
    if (!lock)
        return StartOutcome::Busy;
    const Answer reply = exchange(address.socket, {RequestKind::HandOver, std::string(argument)}, answerWait);
    switch (reply.status) {
    case Answer::Status::Replied:
        return reply.value > 0 ? StartOutcome::HandedOver : StartOutcome::Unanswered;
    case Answer::Status::NoReply:
        return StartOutcome::Unanswered;
    case Answer::Status::NoServer:
        break;
    }
    server_ = std::make_unique<GuardServer>(address.socket, [this](const Request& request) { return answer(request); });
    server_->listen();
    return StartOutcome::Owner;
}

std::string InstanceGuard::lastText() const
{
    const std::lock_guard guard(textMutex_);
    return lastText_;
}

// Runs in the server's thread: it only records and queues, so the answer goes back at once.
std::int32_t InstanceGuard::answer(const Request& request)
{
    switch (request.kind) {
    case RequestKind::HandOver:
        {
            const std::lock_guard guard(textMutex_);
            lastText_ = request.text;
        }
        // The queued call runs after answer() has returned, so it carries its own copies of the
        // hook and the text.
        if (handlers_.handOver)
            QMetaObject::invokeMethod(handlerContext_.get(), [hook = handlers_.handOver, text = request.text] { hook(text); },
                                      Qt::QueuedConnection);
        return 1;
    case RequestKind::Close:
        if (!handlers_.close)
            return 0;
        QMetaObject::invokeMethod(handlerContext_.get(), handlers_.close, Qt::QueuedConnection);
        return 1;
    }
    return 0;
}

}  // namespace qem::ipc
