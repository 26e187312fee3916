#include "timeservice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>

namespace TimeService {

namespace {

// Long enough for the bus to start the service, which ends itself when
// idle, and for polkit's check; short, as the panel stands still meanwhile.
constexpr int answerWaitMs = 5000;

// The errors of a bus that has no time service to ask: the name is not
// there and cannot be started, or starting it failed (systemd's own
// errors when its unit is masked or missing).  Every other error is the
// service's answer.
bool meansNoService(const QString &error)
{
    return error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
        || error.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."))
        || error.startsWith(QLatin1String("org.freedesktop.systemd1."));
}

} // namespace

// The call is made with the GUI thread blocked, not with a local event
// loop: a screen's slot makes it, and a press handled meanwhile could
// start a second setting before the first is answered.
Outcome setTime(const QDateTime &time)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return Outcome::NoService;

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    const qlonglong usecUtc = time.toMSecsSinceEpoch() * 1000;
    const bool relative = false;
    const bool interactive = false;
    call << usecUtc << relative << interactive;

    const QDBusMessage answer = bus.call(call, QDBus::Block, answerWaitMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return Outcome::Set;
    if (meansNoService(answer.errorName()))
        return Outcome::NoService;
    qWarning().noquote() << "the system's time service did not set the clock:" << answer.errorName()
                         << answer.errorMessage();
    return Outcome::Refused;
}

} // namespace TimeService
