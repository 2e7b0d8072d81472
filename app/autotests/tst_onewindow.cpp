// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/onewindow.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>

#include <grp.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// A session bus of the test's own, ended by its process id.
class PrivateBus
{
public:
    // Listening where the address given says, or where the daemon picks; empty when
    // the bus did not start. A session bus, or one with the configuration given.
    QString start(const QString &listenAt = QString(), const QString &configFile = QString())
    {
        QStringList arguments{
            configFile.isEmpty() ? QStringLiteral("--session") : QStringLiteral("--config-file=") + configFile,
            QStringLiteral("--fork"), QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")};
        if (!listenAt.isEmpty())
            arguments << QStringLiteral("--address=") + listenAt;
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"), arguments);
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
            return {};
        const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() != 2 || lines[1].toLongLong() <= 0)
            return {};
        m_pid = pid_t(lines[1].toLongLong());
        return lines[0];
    }
    ~PrivateBus()
    {
        if (m_pid > 0) {
            resume();
            ::kill(m_pid, SIGTERM);
        }
    }
    void stop() { ::kill(m_pid, SIGSTOP); }
    void resume() { ::kill(m_pid, SIGCONT); }

private:
    pid_t m_pid = 0;
};

} // namespace

// One window a note, over a private session bus of the test's own.
class TestOneWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void nameIsOneANote_data();
    void nameIsOneANote();
    void nameIsValidForAnyPath_data();
    void nameIsValidForAnyPath();
    void secondStartBringsTheFirstForward();
    void twoStartsAtOnceMakeOneWindow();
    void closingWindowLeavesTheNameToTheNextStart();
    void windowThatCannotAnswerGetsASecond_data();
    void windowThatCannotAnswerGetsASecond();
    void withoutABusEachStartRunsOnItsOwn_data();
    void withoutABusEachStartRunsOnItsOwn();
    void busMayOnlyBringTheWindowForward_data();
    void busMayOnlyBringTheWindowForward();
    void broughtForwardOnlyWhileShown();
    void stoppedBusHoldsNoStartNorClose();
    void busStoppedWhileTheWindowIsAsked();
    void onlyAWindowOfThisProgramAndUserIsAsked_data();
    void onlyAWindowOfThisProgramAndUserIsAsked();

private:
    QString m_bus;
    std::unique_ptr<PrivateBus> m_busDaemon;
};

namespace {

// A start whose window runs: its own thread answers the bus as a window's event loop
// does, while the test's thread makes other starts.
class Running
{
public:
    // The start connects to the bus as it first claims, in its own thread.
    Running(const QString &bus, const QString &notesPath, int answerWithinMs = 3000)
        : m_bus(bus), m_notesPath(notesPath), m_answerWithinMs(answerWithinMs)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~Running()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_start.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Claims in the start's own thread; wait() tells when it is done.
    void claimSoon()
    {
        QMetaObject::invokeMethod(&m_context, [this] {
            if (!m_start) {
                m_start = std::make_unique<OneWindow>(m_bus, m_notesPath, m_answerWithinMs);
                m_start->setBringForward([this] {
                    if (closing) {
                        ++refused;
                        return false;
                    }
                    ++broughtForward;
                    return true;
                });
            }
            m_result = m_start->claim();
            m_done = true;
        });
    }
    bool wait()
    {
        return QTest::qWaitFor([this] { return m_done.load(); });
    }
    bool done() const { return m_done; }
    // Nothing when the claim never ended.
    std::optional<OneWindow::Start> claim()
    {
        claimSoon();
        return wait() ? std::optional(m_result.load()) : std::nullopt;
    }
    OneWindow::Start result() const { return m_result; }
    bool holdsName() const { return m_start->holdsName(); }
    bool busStopped() const { return m_start->busStopped(); }
    void release()
    {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                if (m_start)
                    m_start->release();
            },
            Qt::BlockingQueuedConnection);
    }
    // The window closes; false when its release has not ended within `ms`.
    bool releaseWithin(int ms)
    {
        auto released = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(&m_context, [this, released] {
            m_start->release();
            *released = true;
        });
        return QTest::qWaitFor([released] { return released->load(); }, ms);
    }

    std::atomic<int> broughtForward = 0;
    std::atomic<bool> closing = false;
    std::atomic<int> refused = 0; // asked while closing

private:
    const QString m_bus;
    const QString m_notesPath;
    const int m_answerWithinMs;
    QThread m_thread;
    QObject m_context; // in the start's thread
    std::unique_ptr<OneWindow> m_start;
    std::atomic<bool> m_done = false;
    std::atomic<OneWindow::Start> m_result = OneWindow::Start::Own;
};

QString notesIn(const QTemporaryDir &folder, const QString &name)
{
    return QDir(folder.filePath(name)).filePath(QStringLiteral("Notes.txt"));
}

} // namespace

void TestOneWindow::initTestCase()
{
    m_busDaemon = std::make_unique<PrivateBus>();
    m_bus = m_busDaemon->start();
    QVERIFY2(!m_bus.isEmpty(), "dbus-daemon (Debian's dbus) did not start");
}

void TestOneWindow::cleanupTestCase()
{
    m_busDaemon.reset();
}

void TestOneWindow::nameIsOneANote_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same path") << "real/Notes.txt"
                                   << "real/Notes.txt" << true;
    QTest::newRow("its folder through a link") << "link/Notes.txt"
                                               << "real/Notes.txt" << true;
    QTest::newRow("a folder not made yet, through a link") << "link/new/Notes.txt"
                                                           << "real/new/Notes.txt" << true;
    QTest::newRow("dots in the path") << "real/./sub/../Notes.txt"
                                      << "real/Notes.txt" << true;
    QTest::newRow("another folder") << "real/Notes.txt"
                                    << "other/Notes.txt" << false;
    QTest::newRow("a folder named in another case") << "real/Notes.txt"
                                                    << "Real/Notes.txt" << false;
    // Another program folder is another note, even where its note is a link to this one.
    QTest::newRow("a note that links to it") << "linked/Notes.txt"
                                             << "real/Notes.txt" << false;
}

void TestOneWindow::nameIsOneANote()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, same);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("real") && QDir(root.path()).mkpath("other") && QDir(root.path()).mkpath("Real")
            && QDir(root.path()).mkpath("linked") && QDir(root.path()).mkpath("real/sub"));
    QVERIFY(QFile::link(root.filePath("real"), root.filePath("link")));
    QVERIFY(QFile::link(root.filePath("real/Notes.txt"), root.filePath("linked/Notes.txt")));
    const QString name = OneWindow::busName(root.filePath(one));
    QCOMPARE(OneWindow::busName(root.filePath(one)), name); // stable
    QCOMPARE(name == OneWindow::busName(root.filePath(other)), same);
}

void TestOneWindow::nameIsValidForAnyPath_data()
{
    QTest::addColumn<QString>("notesPath");
    QTest::newRow("spaces and quotes") << "/tmp/my notes/it's \"here\"/Notes.txt";
    QTest::newRow("a line break") << "/tmp/one\ntwo/Notes.txt";
    QTest::newRow("other scripts") << QStringLiteral(u"/tmp/Заметки/ノート/😀/Notes.txt");
    QTest::newRow("digits, dots and dashes") << "/1/.-/../2-3.4/Notes.txt";
    QTest::newRow("the root folder") << "/Notes.txt";
    QTest::newRow("a long path") << QStringLiteral("/") + QString(4000, u'x') + QStringLiteral("/Notes.txt");
}

// The bus itself judges the name: it refuses to give out one that is not valid.
void TestOneWindow::nameIsValidForAnyPath()
{
    QFETCH(QString, notesPath);
    Running start(m_bus, notesPath);
    QCOMPARE(start.claim(), std::optional(OneWindow::Start::Own));
    QVERIFY(start.holdsName());
}

void TestOneWindow::secondStartBringsTheFirstForward()
{
    QTemporaryDir root;
    Running first(m_bus, notesIn(root, "a"));
    QCOMPARE(first.claim(), std::optional(OneWindow::Start::Own));
    QVERIFY(first.holdsName());

    Running second(m_bus, notesIn(root, "a"));
    QCOMPARE(second.claim(), std::optional(OneWindow::Start::Forwarded));
    QCOMPARE(first.broughtForward.load(), 1);
    QVERIFY(!second.holdsName());
    QVERIFY(first.holdsName());

    // Another note has a window of its own, which later starts on it bring forward.
    Running other(m_bus, notesIn(root, "b"));
    QCOMPARE(other.claim(), std::optional(OneWindow::Start::Own));
    QVERIFY(other.holdsName());
    Running third(m_bus, notesIn(root, "b"));
    QCOMPARE(third.claim(), std::optional(OneWindow::Start::Forwarded));
    QCOMPARE(other.broughtForward.load(), 1);
    QCOMPARE(first.broughtForward.load(), 1);
}

void TestOneWindow::twoStartsAtOnceMakeOneWindow()
{
    QTemporaryDir root;
    for (int round = 0; round < 5; ++round) {
        const QString notes = notesIn(root, QString::number(round));
        Running one(m_bus, notes);
        Running other(m_bus, notes);
        one.claimSoon();
        other.claimSoon();
        QVERIFY(one.wait() && other.wait());
        QCOMPARE(int(one.result() == OneWindow::Start::Own) + int(other.result() == OneWindow::Start::Own), 1);
        Running &shown = one.result() == OneWindow::Start::Own ? one : other;
        QVERIFY(shown.holdsName());
        QCOMPARE(shown.broughtForward.load(), 1);
    }
}

// A window that is closing answers that it cannot come forward and gives its name up
// soon after: the start that asked waits, then holds the name itself, so that the
// next start finds it.
void TestOneWindow::closingWindowLeavesTheNameToTheNextStart()
{
    QTemporaryDir root;
    auto closing = std::make_unique<Running>(m_bus, notesIn(root, "a"));
    QCOMPARE(closing->claim(), OneWindow::Start::Own);
    closing->closing = true;

    Running next(m_bus, notesIn(root, "a"));
    next.claimSoon();
    QTRY_VERIFY(closing->refused > 0);
    closing->release();
    QVERIFY(next.wait());
    QCOMPARE(next.result(), OneWindow::Start::Own);
    QVERIFY(next.holdsName());
    QCOMPARE(closing->broughtForward.load(), 0);

    Running later(m_bus, notesIn(root, "a"));
    QCOMPARE(later.claim(), std::optional(OneWindow::Start::Forwarded));
    QCOMPARE(next.broughtForward.load(), 1);
}

void TestOneWindow::windowThatCannotAnswerGetsASecond_data()
{
    QTest::addColumn<bool>("squatter");
    // Its thread busy (here: this one, blocked in the second start's call).
    QTest::newRow("a window that does not answer") << false;
    // A program that is no Quillet holds the name and serves no window.
    QTest::newRow("another program holds the name") << true;
}

void TestOneWindow::windowThatCannotAnswerGetsASecond()
{
    QFETCH(bool, squatter);
    QTemporaryDir root;
    const QString notes = notesIn(root, "a");
    const QString connection = QStringLiteral("squatter");
    std::unique_ptr<OneWindow> busy;
    if (squatter) {
        QDBusConnection other = QDBusConnection::connectToBus(m_bus, connection);
        QCOMPARE(other.interface()->registerService(OneWindow::busName(notes)).value(),
                 QDBusConnectionInterface::ServiceRegistered);
    } else {
        busy = std::make_unique<OneWindow>(m_bus, notes);
        busy->setBringForward([] { return true; });
        QCOMPARE(busy->claim(), OneWindow::Start::Own);
    }
    OneWindow second(m_bus, notes, 300);
    QCOMPARE(second.claim(), OneWindow::Start::Own);
    QVERIFY(!second.holdsName());
    QDBusConnection::disconnectFromBus(connection);
}

void TestOneWindow::withoutABusEachStartRunsOnItsOwn_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("none given") << QString();
    QTest::newRow("one that does not answer") << QStringLiteral("unix:path=/nonexistent");
}

void TestOneWindow::withoutABusEachStartRunsOnItsOwn()
{
    QFETCH(QString, address);
    QTemporaryDir root;
    OneWindow first(address, notesIn(root, "a"));
    OneWindow second(address, notesIn(root, "a"));
    QCOMPARE(first.claim(), OneWindow::Start::Own);
    QCOMPARE(second.claim(), OneWindow::Start::Own);
    QVERIFY(!first.holdsName() && !second.holdsName());
    // A bus that is not there answers at once: Qt's own callers find that out too.
    QVERIFY(!first.busStopped() && !second.busStopped());
}

void TestOneWindow::busMayOnlyBringTheWindowForward_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("answered");
    const QString application = QStringLiteral("org.freedesktop.Application");
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    QTest::newRow("Activate") << application << "Activate" << QVariantList{QVariantMap()} << true;
    QTest::newRow("Activate with other arguments") << application << "Activate" << QVariantList{QString("x")} << false;
    QTest::newRow("Open") << application << "Open" << QVariantList{QStringList{"file:///etc/passwd"}, QVariantMap()}
                          << false;
    QTest::newRow("ActivateAction") << application << "ActivateAction"
                                    << QVariantList{QString("quit"), QVariantList(), QVariantMap()} << false;
    QTest::newRow("a slot of Qt's") << application << "deleteLater" << QVariantList() << false;
    QTest::newRow("a property read") << properties << "Get" << QVariantList{application, QString("objectName")}
                                     << false;
    QTest::newRow("a property set") << properties << "Set"
                                    << QVariantList{application, QString("objectName"),
                                                    QVariant::fromValue(QDBusVariant(QString("x")))}
                                    << false;
}

void TestOneWindow::busMayOnlyBringTheWindowForward()
{
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, answered);
    QTemporaryDir root;
    Running window(m_bus, notesIn(root, "a"));
    QCOMPARE(window.claim(), std::optional(OneWindow::Start::Own));
    const QString connection = QStringLiteral("caller");
    QDBusConnection caller = QDBusConnection::connectToBus(m_bus, connection);
    QDBusMessage call = QDBusMessage::createMethodCall(OneWindow::busName(notesIn(root, "a")),
                                                       QString::fromLatin1(OneWindow::ObjectPath), interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = caller.call(call, QDBus::Block, 5000);
    QCOMPARE(reply.type() == QDBusMessage::ReplyMessage, answered);
    QCOMPARE(window.broughtForward.load(), answered ? 1 : 0);
    QVERIFY(window.holdsName());

    // What the window tells the bus it serves: Activate, and nothing else of its own.
    const QDBusMessage introspection = caller.call(QDBusMessage::createMethodCall(
        OneWindow::busName(notesIn(root, "a")), QString::fromLatin1(OneWindow::ObjectPath),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect")));
    QXmlStreamReader xml(introspection.arguments().value(0).toString());
    QStringList served;
    QString interfaceName;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.attributes().value("name").toString();
        if (xml.name() == u"interface")
            interfaceName = name;
        else if (xml.name() != u"node" && xml.name() != u"arg" && xml.name() != u"annotation"
                 && !interfaceName.startsWith("org.freedesktop.DBus."))
            served << interfaceName + u' ' + xml.name().toString() + u' ' + name;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(served, QStringList{"org.freedesktop.Application method Activate"});
    QDBusConnection::disconnectFromBus(connection);
}

// What brings the real window forward: while it is shown, it or the question open
// over it becomes the active window; a closed window does not come back.
void TestOneWindow::broughtForwardOnlyWhileShown()
{
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(OneWindow::bringForward(window));
    QTRY_VERIFY(window.isActiveWindow());

    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(OneWindow::bringForward(window));
    QTRY_VERIFY(!window.isMinimized() && window.isActiveWindow());

    QDialog question(&window);
    question.setWindowModality(Qt::WindowModal);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(OneWindow::bringForward(window));
    QTRY_VERIFY(question.isActiveWindow());
    question.close();

    window.close();
    QVERIFY(!OneWindow::bringForward(window));
    QVERIFY(!window.isVisible());
}

// A bus stopped (SIGSTOP) while the note's window runs: a second start goes on without
// it and shows a window of its own, Qt's own callers of the session bus are not left
// waiting for it, and the first window's close does not wait for it. Each would wait
// 25 s or without end; the bounds here are a few times the bus's one second.
void TestOneWindow::stoppedBusHoldsNoStartNorClose()
{
    // Where a user's session bus often is, and where the bus library looks for it
    // when no address is given.
    QTemporaryDir runtime;
    const QByteArray runtimeWas = qgetenv("XDG_RUNTIME_DIR");
    const auto runtimeBack = qScopeGuard([&runtimeWas] { qputenv("XDG_RUNTIME_DIR", runtimeWas); });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    PrivateBus bus;
    const QString address = bus.start(QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("bus")));
    QVERIFY2(!address.isEmpty(), "dbus-daemon (Debian's dbus) did not start");
    QTemporaryDir root;
    Running first(address, notesIn(root, "a"));
    QCOMPARE(first.claim(), std::optional(OneWindow::Start::Own));
    QVERIFY(first.holdsName());
    QVERIFY(!first.busStopped());

    Running second(address, notesIn(root, "a"));
    bus.stop();
    // However the test ends, the bus goes on before the starts end.
    const auto resume = qScopeGuard([&bus] { bus.resume(); });
    second.claimSoon();
    QTRY_VERIFY_WITH_TIMEOUT(second.done(), 4 * OneWindow::BusAnswersWithinMs);
    QCOMPARE(second.result(), OneWindow::Start::Own);
    QVERIFY(!second.holdsName());
    QVERIFY(second.busStopped());
    QCOMPARE(first.broughtForward.load(), 0);

    // What main() then does for Qt's own callers of the bus (the screen reader's bridge).
    const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto restore = qScopeGuard([&sessionBus] { qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus); });
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    OneWindow::forgetSessionBus();
    std::atomic<bool> asked = false;
    std::atomic<bool> connected = true;
    std::unique_ptr<QThread> qtCaller(QThread::create([&] {
        connected = QDBusConnection::sessionBus().isConnected();
        asked = true;
    }));
    qtCaller->start();
    const auto joined = qScopeGuard([&] {
        bus.resume();
        qtCaller->wait();
    });
    QTRY_VERIFY_WITH_TIMEOUT(asked, 4 * OneWindow::BusAnswersWithinMs);
    QVERIFY(!connected);

    QVERIFY(first.releaseWithin(4 * OneWindow::BusAnswersWithinMs));
    bus.resume();
    // The close gave the name up all the same: the next start holds it.
    Running next(address, notesIn(root, "a"));
    QCOMPARE(next.claim(), std::optional(OneWindow::Start::Own));
    QVERIFY(next.holdsName());
    QCOMPARE(first.broughtForward.load(), 0);
}

namespace {

// A window that takes the request to come forward and does not answer yet, as one
// busy with a long load.
class SlowWindow : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    std::atomic<int> asked = 0;
public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &)
    {
        setDelayedReply(true);
        ++asked;
    }
};

} // namespace

// The bus stops once the note's window was asked: the start waits a bus's second for
// an answer, not the window's whole time, before it goes on without the bus.
void TestOneWindow::busStoppedWhileTheWindowIsAsked()
{
    PrivateBus bus;
    const QString address = bus.start();
    QVERIFY2(!address.isEmpty(), "dbus-daemon (Debian's dbus) did not start");
    QTemporaryDir root;
    const QString connection = QStringLiteral("slow window");
    const auto disconnect = qScopeGuard([&connection] { QDBusConnection::disconnectFromBus(connection); });
    QDBusConnection windowBus = QDBusConnection::connectToBus(address, connection);
    SlowWindow window;
    QVERIFY(windowBus.registerObject(QString::fromLatin1(OneWindow::ObjectPath), &window,
                                     QDBusConnection::ExportScriptableSlots));
    QCOMPARE(windowBus.interface()->registerService(OneWindow::busName(notesIn(root, "a"))).value(),
             QDBusConnectionInterface::ServiceRegistered);

    Running start(address, notesIn(root, "a"), 30000);
    const auto resume = qScopeGuard([&bus] { bus.resume(); });
    start.claimSoon();
    QTRY_VERIFY(window.asked > 0);
    bus.stop();
    QTRY_VERIFY_WITH_TIMEOUT(start.done(), 5 * OneWindow::BusAnswersWithinMs);
    QCOMPARE(start.result(), OneWindow::Start::Own);
    QVERIFY(start.busStopped());
    QVERIFY(!start.holdsName());
}

namespace {

// What this test's program does when started as another process: holds the note's
// name as a window would, or makes a start on the note.
constexpr const char *HoldName = "--hold-name";
constexpr const char *Claim = "--claim";

// A process of the test's own holding the note's name: it answers the request to
// come forward at once, never, or saying that it cannot now, and writes in its
// record that it holds the name and each time it is asked.
class FakeWindow : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    FakeWindow(const QString &answer, const QString &record) : m_answer(answer), m_record(record) { }
    bool write(const QByteArray &line)
    {
        QFile record(m_record);
        return record.open(QIODevice::Append) && record.write(line + '\n') == line.size() + 1;
    }
public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &)
    {
        write("asked");
        if (m_answer == u"never")
            setDelayedReply(true);
        else if (m_answer == u"busy")
            sendErrorReply(QString::fromLatin1(OneWindow::UnavailableError), QStringLiteral("busy"));
    }

private:
    const QString m_answer;
    const QString m_record;
};

int holdName(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QDBusConnection bus = QDBusConnection::connectToBus(arguments[2], QStringLiteral("holder"));
    FakeWindow window(arguments[4], arguments[5]);
    if (!bus.registerObject(QString::fromLatin1(OneWindow::ObjectPath), &window, QDBusConnection::ExportScriptableSlots)
        || bus.interface()->registerService(OneWindow::busName(arguments[3])).value()
               != QDBusConnectionInterface::ServiceRegistered
        || !window.write("held")) {
        // Why, for the test that reads it.
        std::fprintf(stderr, "the note's name not held: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

int claim(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OneWindow start(app.arguments()[2], app.arguments()[3]);
    const bool forwarded = start.claim() == OneWindow::Start::Forwarded;
    std::fputs(forwarded ? "forwarded\n" : "own\n", stdout);
    return 0;
}

bool copyProgram(const QString &to)
{
    return QFile::copy(QCoreApplication::applicationFilePath(), to)
           && QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

bool contains(const QString &path, const QByteArray &line)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains(line);
}

} // namespace

void TestOneWindow::onlyAWindowOfThisProgramAndUserIsAsked_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("believed");
    // The program's own window, answering or not: each wait ends within a second.
    QTest::newRow("this program, answering") << "this program"
                                             << "at once" << true;
    QTest::newRow("this program, never answering") << "this program"
                                                   << "never" << true;
    QTest::newRow("this program, busy") << "this program"
                                        << "busy" << true;
    // Any other program of the user's that took the name, whatever it answers.
    QTest::newRow("another program, answering") << "another program"
                                                << "at once" << false;
    QTest::newRow("another program, never answering") << "another program"
                                                      << "never" << false;
    QTest::newRow("another program, busy") << "another program"
                                           << "busy" << false;
    QTest::newRow("this program, another user") << "another user"
                                                << "at once" << false;
    // The window of the program an upgrade has since replaced at its path.
    QTest::newRow("this program before an upgrade") << "replaced"
                                                    << "at once" << true;
    // A file still in its folder is another program, whatever its name says.
    QTest::newRow("a program named as a replaced one") << "named as replaced"
                                                       << "at once" << false;
}

// A process holding the note's name is asked to bring its window forward only when
// it runs this program for this user; otherwise the start opens its own window at
// once and says why.
void TestOneWindow::onlyAWindowOfThisProgramAndUserIsAsked()
{
    QFETCH(QString, holder);
    QFETCH(QString, answer);
    QFETCH(bool, believed);
    if (holder == u"another user" && ::geteuid() != 0)
        QSKIP("another user's process needs root");
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ReadOther | QFile::ExeOther));
    // No session bus lets another user in: this one does, as the bus is not what is
    // tested.
    QFile config(root.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                 "<policy context=\"default\"><allow user=\"*\"/><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    PrivateBus bus;
    const QString address = bus.start(
        QStringLiteral("unix:abstract=quillet-test-%1").arg(QCoreApplication::applicationPid()), config.fileName());
    QVERIFY2(!address.isEmpty(), "dbus-daemon (Debian's dbus) did not start");
    const QString notes = notesIn(root, "a");
    const QString record = root.filePath("record");
    QVERIFY(QFile(record).open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(record, QFile::permissions(record) | QFile::WriteOther));

    QString holderProgram = QCoreApplication::applicationFilePath();
    QString startProgram = QCoreApplication::applicationFilePath();
    const QString installed = root.filePath("quillet");
    if (holder == u"another program") {
        holderProgram = installed;
        QVERIFY(copyProgram(installed));
    } else if (holder == u"replaced") {
        holderProgram = startProgram = installed;
        QVERIFY(copyProgram(installed));
    } else if (holder == u"another user") {
        // Both from a copy in a folder the other user may enter, as the build folder
        // may be closed to them: one program still, of two users.
        holderProgram = startProgram = installed;
        QVERIFY(copyProgram(installed));
    } else if (holder == u"named as replaced") {
        holderProgram = installed + QStringLiteral(" (deleted)");
        startProgram = installed;
        QVERIFY(copyProgram(holderProgram) && copyProgram(installed));
    }
    QProcess holding;
    if (holder == u"another user") {
        // The leak checker's suppressions, when the sanitizers' build names them, where
        // the other user may read them.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString options = environment.value(QStringLiteral("LSAN_OPTIONS"));
        static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]*)"));
        if (const QRegularExpressionMatch named = suppressions.match(options); named.hasMatch()) {
            const QString copy = root.filePath(QStringLiteral("lsan.supp"));
            QVERIFY(QFile::copy(named.captured(1), copy)
                    && QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOther));
            options.replace(named.capturedStart(1), named.capturedLength(1), copy);
            environment.insert(QStringLiteral("LSAN_OPTIONS"), options);
            holding.setProcessEnvironment(environment);
        }
        holding.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
        });
    }
    holding.start(holderProgram, {HoldName, address, notes, answer, record});
    const auto ended = qScopeGuard([&holding] {
        holding.kill();
        holding.waitForFinished();
    });
    QTRY_VERIFY2(contains(record, "held"), holding.readAllStandardError().constData());
    if (holder == u"replaced") {
        // As a package's upgrade does: the new file is renamed over the old one.
        QVERIFY(copyProgram(installed + ".new"));
        QVERIFY(::rename(QFile::encodeName(installed + ".new").constData(), QFile::encodeName(installed).constData())
                == 0);
    }

    QProcess start;
    start.start(startProgram, {Claim, address, notes});
    // The window's own wait is a second; the start's own start-up adds to it.
    QVERIFY(start.waitForFinished(4 * OneWindow::BusAnswersWithinMs));
    const QByteArray said = start.readAllStandardError();
    QCOMPARE(start.readAllStandardOutput(), believed && answer == u"at once" ? "forwarded\n" : "own\n");
    QCOMPARE(contains(record, "asked"), believed);
    if (!believed)
        QVERIFY2(said.contains(holder == u"another user"
                                   ? "quillet.onewindow: The note's name on the session bus is held by user 65534;"
                                   : "quillet.onewindow: The note's name on the session bus is held by process"),
                 said.constData());
}

int main(int argc, char *argv[])
{
    if (argc == 6 && qstrcmp(argv[1], HoldName) == 0)
        return holdName(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], Claim) == 0)
        return claim(argc, argv);
    QApplication app(argc, argv);
    TestOneWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onewindow.moc"
