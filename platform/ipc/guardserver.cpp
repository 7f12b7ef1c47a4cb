#include "platform/ipc/guardserver.h"

#include "platform/ipc/guardaddress.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace qem::ipc {
namespace {

// The private folder already keeps others out; the peer's credentials make sure of it.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

}  // namespace

GuardServer::GuardServer(std::filesystem::path socket, RequestHandler handler)
    : socket_(std::move(socket)), handler_(std::move(handler))
{
}

GuardServer::~GuardServer()
{
    quit();
    wait();
}

void GuardServer::listen()
{
    std::future<std::string> error = listenError_.get_future();
    start();
    const std::string reason = error.get();
    if (!reason.empty()) {
        wait();
        throw GuardError("cannot listen on " + socket_.string() + ": " + reason);
    }
}

void GuardServer::run()
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, &server, [this, &server] { acceptPending(server); });
    const QString name = QString::fromStdString(socket_.string());
    QLocalServer::removeServer(name);
    if (!server.listen(name)) {
        listenError_.set_value(server.errorString().toStdString());
        return;
    }
    listenError_.set_value({});
    exec();
}

void GuardServer::acceptPending(QLocalServer& server)
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto reader = std::make_shared<RequestReader>();
        auto onData = [this, socket, reader] {
            switch (reader->feed(socket->readAll())) {
            case RequestReader::State::Incomplete:
                return;
            case RequestReader::State::Malformed:
                socket->abort();
                socket->deleteLater();
                return;
            case RequestReader::State::Complete:
                // One request per connection: later bytes must not run the handler again.
                disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
                socket->write(encodeReply(handler_(reader->request())));
                // The handler may already be ending the program, and this thread with it: the
                // answer goes out now rather than from the next turn of the event loop.
                socket->flush();
                socket->disconnectFromServer();
                return;
            }
        };
        connect(socket, &QLocalSocket::readyRead, socket, onData);
        if (socket->bytesAvailable() > 0)
            onData();
    }
}

}  // namespace qem::ipc
