// The clock set through the system's time service, against a stand-in for
// the service on a bus of the test's own: never the machine's bus, whose
// service would set this machine's clock.  Nothing here reaches the
// kernel's clock either: only the service is asked.

#include "panelclock.h"
#include "timeservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

Q_DECLARE_METATYPE(TimeService::Outcome)

namespace {

// Records what it is asked, in a thread of its own (the caller blocks);
// refuses as the real service does while network time is on.
class FakeTimeService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")

public:
    bool refuses = false;
    QVariantList asked; // read once the answer has come back

public slots:
    void SetTime(qlonglong usecUtc, bool relative, bool interactive)
    {
        asked = {usecUtc, relative, interactive};
        if (refuses)
            sendErrorReply(QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                           QStringLiteral("Automatic time synchronization is enabled"));
    }
};

} // namespace

class TestTimeService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setTimeAsksTheService_data();
    void setTimeAsksTheService();

private:
    QTemporaryDir busDir;
    QProcess bus;
    QString busAddress;
};

// The private bus becomes "the system bus" through the variable the D-Bus
// library reads, before anything looks for the system bus; unless the two
// turn out to be one bus, the test stops.  The bus starts no services on
// demand, so a name nobody holds is absent.
void TestTimeService::initTestCase()
{
    qputenv("TZ", "XST-5:30");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed (the package dbus-daemon; scripts/install-deps installs it)");
    QFile config(busDir.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><listen>unix:dir=%1</listen><policy context=\"default\">"
                                "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                "</policy></busconfig>")
                     .arg(busDir.path()).toUtf8());
    config.close();
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                              QStringLiteral("--print-address"), QStringLiteral("--nopidfile")});
    QVERIFY(bus.waitForReadyRead(5000));
    busAddress = QString::fromUtf8(bus.readLine()).trimmed();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress.toUtf8());
    const auto busId = [](const QDBusConnection &connection) {
        return QDBusReply<QString>(connection.interface()->call(QStringLiteral("GetId"))).value();
    };
    const QString privateId = busId(QDBusConnection::connectToBus(busAddress, QStringLiteral("check")));
    QVERIFY(!privateId.isEmpty());
    QCOMPARE(busId(QDBusConnection::systemBus()), privateId);
}

void TestTimeService::cleanupTestCase()
{
    bus.kill();
    bus.waitForFinished();
}

void TestTimeService::setTimeAsksTheService_data()
{
    QTest::addColumn<bool>("served");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<TimeService::Outcome>("outcome");
    QTest::newRow("sets") << true << false << TimeService::Outcome::Set;
    QTest::newRow("refuses: network time on") << true << true << TimeService::Outcome::Refused;
    QTest::newRow("absent: the kernel's clock next") << false << false << TimeService::Outcome::NoService;
}

// 09:26:53.250 local, 5:30 ahead of universal time, is asked for as
// absolute microseconds, without a password prompt.
void TestTimeService::setTimeAsksTheService()
{
    QFETCH(bool, served);
    QFETCH(bool, refuses);
    QFETCH(TimeService::Outcome, outcome);
    QThread thread;
    FakeTimeService service;
    service.refuses = refuses;
    service.moveToThread(&thread);
    thread.start();
    auto cleanup = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
        thread.quit();
        thread.wait();
    });
    QDBusConnection fakeBus = QDBusConnection::connectToBus(busAddress, QStringLiteral("fake"));
    if (served) {
        QVERIFY(fakeBus.registerObject(QStringLiteral("/org/freedesktop/timedate1"), &service,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(fakeBus.registerService(QStringLiteral("org.freedesktop.timedate1")));
    }
    if (refuses)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AutomaticTimeSyncEnabled"));

    const QDateTime local = PanelClock::toDateTime({2026, 3, 0, 14, 9, 26, 53, 250});
    QCOMPARE(TimeService::setTime(local), outcome);
    const QVariantList asked = {1773460613250000LL, false, false};
    QCOMPARE(service.asked, served ? asked : QVariantList());
}

QTEST_GUILESS_MAIN(TestTimeService)
#include "tst_timeservice.moc"
