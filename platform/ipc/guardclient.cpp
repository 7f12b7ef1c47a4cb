/*
 * Sends one request over a local socket and collects a reply of fixed size, blocking the caller. A
 * failed connection gives NoServer; anything short of a reply that decodes gives NoReply.
 */
#include "platform/ipc/guardclient.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace qem::ipc {

Answer exchange(const std::filesystem::path& socket, const Request& request, std::chrono::milliseconds wait)
{
    const QByteArray bytes = encodeRequest(request);
    // One deadline covers connecting, writing and reading, so the separate waits cannot add up to
    // more than the caller allowed.
    const QDeadlineTimer deadline(wait);
    QLocalSocket connection;
    connection.connectToServer(QString::fromStdString(socket.string()));
    if (!connection.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return {Answer::Status::NoServer};
    connection.write(bytes);
    QByteArray reply;
    // The reply may arrive in pieces; a timeout or a closed connection ends the loop.
    while (reply.size() < replySize) {
        if (connection.bytesToWrite() > 0)
            connection.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
        if (!connection.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        reply += connection.readAll();
    }
    reply += connection.readAll();  // bytes that came with the server's close
    if (const auto value = decodeReply(reply))
        return {Answer::Status::Replied, *value};
    return {Answer::Status::NoReply};
}

}  // namespace qem::ipc
