#include "platform/clock/setting/timedatedsetter.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace qem::clock::setting {

namespace {

constexpr const char* Service = "org.freedesktop.timedate1";
constexpr const char* ObjectPath = "/org/freedesktop/timedate1";
// Long enough for the policy to ask for a password and the person to give it.
constexpr int CallTimeoutMs = 120'000;

}  // namespace

void TimedatedClockSetter::setUtc(UtcTime utc)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        throw ClockSetError("the system bus cannot be reached");
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Service, "SetTime");
    // Microseconds since the epoch, absolute (not relative), interactive authentication allowed.
    call << static_cast<qlonglong>(utc.time_since_epoch().count()) << false << true;
    const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw ClockSetError(reply.errorMessage().toStdString());
}

}  // namespace qem::clock::setting
