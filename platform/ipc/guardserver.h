#pragma once
// The listening side of a guard. It runs in a thread of its own, so a later start gets its answer
// at once even while the running program is busy (its start-up checks, a modal window).

#include "platform/ipc/message.h"

#include <QThread>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

class QLocalServer;

namespace qem::ipc {

// Called in the server's thread; its result is the answer sent back.
using RequestHandler = std::function<std::int32_t(const Request&)>;

class GuardServer final : public QThread {
public:
    GuardServer(std::filesystem::path socket, RequestHandler handler);
    ~GuardServer() override;

    // Takes over the socket (a file left by a crashed owner is removed first) and listens.
    // The caller holds the start lock. Throws GuardError with the system's reason.
    void listen();

protected:
    void run() override;

private:
    void acceptPending(QLocalServer& server);

    const std::filesystem::path socket_;
    const RequestHandler handler_;
    std::promise<std::string> listenError_;
};

}  // namespace qem::ipc
