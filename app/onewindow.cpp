// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/onewindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcOneWindow, "quillet.onewindow")

QString interfaceName()
{
    return QStringLiteral("org.freedesktop.Application");
}

// The path with its longest existing folder resolved: the same for one note however
// its folder is reached, before and after the note's folder is made.
QString canonicalNotePath(const QString &notesPath)
{
    QString rest = QFileInfo(notesPath).fileName();
    QString folder = QFileInfo(notesPath).absolutePath();
    for (;;) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir(canonical).filePath(rest);
        const QFileInfo info(folder);
        const QString parent = info.absolutePath();
        if (parent == folder)
            return QDir::cleanPath(QFileInfo(notesPath).absoluteFilePath());
        rest = info.fileName() + u'/' + rest;
        folder = parent;
    }
}

// Qt's own bus connection greets the bus before it returns, and that greeting waits
// without end on a bus that is stopped. A plain connection to the bus's address
// opens at once; claim() greets the bus over it itself, and waits a bounded time.
QDBusConnection connectTo(const QString &address, const QString &name)
{
    if (address.isEmpty() || name.isEmpty())
        return QDBusConnection(QString());
    return QDBusConnection::connectToPeer(address, name);
}

// The bus's answers to RequestName.
constexpr uint PrimaryOwner = 1;
constexpr uint AlreadyOwner = 4;
constexpr uint DoNotQueue = 4;

bool isAnswer(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

// No answer came within the time the call was given.
bool answeredNothing(const QDBusMessage &reply)
{
    return reply.errorName() == u"org.freedesktop.DBus.Error.NoReply"
           || reply.errorName() == u"org.freedesktop.DBus.Error.Timeout";
}

} // namespace

OneWindow::OneWindow(const QString &busAddress, const QString &notesPath, int answerWithinMs)
    : m_bus(connectTo(busAddress,
                      notesPath.isEmpty() ? QString() : QStringLiteral("quillet-one-window-%1").arg(quintptr(this)))),
      m_name(notesPath.isEmpty() ? QString() : busName(notesPath)), m_answerWithinMs(answerWithinMs)
{
}

OneWindow::~OneWindow()
{
    release();
    if (!m_bus.name().isEmpty())
        QDBusConnection::disconnectFromPeer(m_bus.name());
}

QString OneWindow::sessionBusAddress()
{
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}

void OneWindow::forgetSessionBus()
{
    // An address of a kind no library knows: a connection to it fails at once, and
    // none starts a bus in its place (without one, the library would look for the
    // user's usual bus, often the same one, or start another).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QString OneWindow::busName(const QString &notesPath)
{
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(canonicalNotePath(notesPath)), QCryptographicHash::Sha256).toHex();
    // Each element of a name takes letters, digits and underscores, and does not
    // start with a digit; the hash's hex digits follow a word.
    return QStringLiteral("io.github.quillet.Quillet.Note_") + QLatin1StringView(hash);
}

OneWindow::Start OneWindow::claim()
{
    if (!m_bus.isConnected())
        return Start::Own;
    const QDBusMessage hello = callBus(QStringLiteral("Hello"), {});
    if (!isAnswer(hello)) {
        m_busStopped = answeredNothing(hello);
        if (m_busStopped)
            qCWarning(lcOneWindow, "The session bus did not answer within %d ms; this window opens on its own.",
                      BusAnswersWithinMs);
        else
            qCWarning(lcOneWindow, "The session bus refused this start (%s); this window opens on its own.",
                      qUtf8Printable(hello.errorMessage()));
        leaveBus();
        return Start::Own;
    }
    // Served before the name is held, so that a start that finds the name held finds
    // someone to answer it too.
    m_registered = m_bus.registerObject(QString::fromLatin1(ObjectPath), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered) {
        leaveBus();
        return Start::Own;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Asked again after each wait for the window, which tells too whether the bus
        // still answers.
        const QDBusMessage reply = callBus(QStringLiteral("RequestName"), {m_name, DoNotQueue});
        if (!isAnswer(reply)) {
            m_busStopped = answeredNothing(reply);
            if (m_busStopped)
                qCWarning(lcOneWindow, "The session bus stopped answering for %d ms; this window opens on its own.",
                          BusAnswersWithinMs);
            else
                qCWarning(lcOneWindow, "The session bus refused the note's name (%s); this window opens on its own.",
                          qUtf8Printable(reply.errorMessage()));
            break;
        }
        const uint result = reply.arguments().value(0).toUInt();
        if (result == PrimaryOwner || result == AlreadyOwner) {
            m_holdsName = true;
            return Start::Own;
        }
        const qint64 left = m_answerWithinMs - waited.elapsed();
        if (left <= 0) {
            qCWarning(lcOneWindow, "The note's window did not come forward in time; this one opens beside it.");
            break;
        }
        const Answer answer = askToComeForward(int(std::min<qint64>(left, BusAnswersWithinMs)));
        if (answer == Answer::Came) {
            leaveBus();
            return Start::Forwarded;
        }
        if (answer == Answer::Refused)
            break;
        // The window is closing, or its process ended: its name is free soon.
        if (answer == Answer::NotNow)
            QThread::msleep(50);
    }
    leaveBus();
    return Start::Own;
}

QDBusMessage OneWindow::callBus(const QString &method, const QVariantList &arguments)
{
    const QString bus = QStringLiteral("org.freedesktop.DBus");
    QDBusMessage call = QDBusMessage::createMethodCall(bus, QStringLiteral("/org/freedesktop/DBus"), bus, method);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::Block, BusAnswersWithinMs);
}

void OneWindow::leaveBus()
{
    release();
    if (!m_bus.name().isEmpty())
        QDBusConnection::disconnectFromPeer(m_bus.name());
    m_bus = QDBusConnection(QString());
}

OneWindow::Answer OneWindow::askToComeForward(int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_name, QString::fromLatin1(ObjectPath), interfaceName(),
                                                       QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Answer::Came;
    const QString error = reply.errorName();
    if (error == QLatin1StringView(UnavailableError) || error == u"org.freedesktop.DBus.Error.ServiceUnknown"
        || error == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        return Answer::NotNow;
    // The window is busy, or the bus stopped: asking the bus for the name again tells.
    if (answeredNothing(reply))
        return Answer::Busy;
    qCWarning(lcOneWindow, "The note's window did not come forward (%s); this one opens beside it.",
              qUtf8Printable(reply.errorMessage()));
    return Answer::Refused;
}

bool OneWindow::bringForward(QWidget &window)
{
    if (!window.isVisible())
        return false;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    // A question open over the window is what the user answers first.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = &window;
    front->raise();
    front->activateWindow();
    return true;
}

void OneWindow::release()
{
    // A start that asks from here on waits for the name to be free.
    m_bringForward = nullptr;
    if (m_holdsName) {
        // Nothing waits for the bus's answer, so that a bus that does not answer
        // holds no close; the bus frees the name anyway once the process ends.
        m_bus.send(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                  QStringLiteral("/org/freedesktop/DBus"),
                                                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"))
                   << m_name);
        m_holdsName = false;
    }
    if (m_registered) {
        m_bus.unregisterObject(QString::fromLatin1(ObjectPath));
        m_registered = false;
    }
}

void OneWindow::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData);
    if (!m_bringForward || !m_bringForward())
        sendErrorReply(QString::fromLatin1(UnavailableError), QStringLiteral("The note's window is closing."));
}
