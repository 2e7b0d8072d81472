// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/onewindow.h"

#include "files/notekey.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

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

bool hasNoOwner(const QDBusMessage &reply)
{
    return reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner";
}

// The program file the process runs, as its /proc entry tells (the path as the
// system gives it, bytes unchanged): false when that cannot be read (the process
// ended, or is not the user's).
bool programOf(const QByteArray &process, struct stat &file, QByteArray &path)
{
    const QByteArray exe = process + "/exe";
    if (::stat(exe.constData(), &file) != 0)
        return false;
    path.resize(4096);
    const ssize_t length = ::readlink(exe.constData(), path.data(), size_t(path.size()));
    if (length < 0 || length >= path.size())
        return false;
    path.truncate(length);
    return true;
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
    // The note's key of its resolved path, not of the path as named, unlike its drafts
    // and history: two starts reaching one note through a link to its folder, or a
    // relative path, find one window. Each element of a name takes letters, digits and
    // underscores, and does not start with a digit; the key's hex digits follow a word.
    return QStringLiteral("io.github.quillet.Quillet.Note_") + NoteKey::of(canonicalNotePath(notesPath));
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
        QString owner;
        const Owner checked = checkOwner(owner);
        if (checked == Owner::Gone)
            continue;
        if (checked != Owner::Ours)
            break;
        const Answer answer = askToComeForward(owner, int(std::min<qint64>(left, BusAnswersWithinMs)));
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

OneWindow::Owner OneWindow::checkOwner(QString &owner)
{
    // The owner's unique name stays with its connection: the user, the process and
    // the window asked are the same one's, even if the note's name changes hands.
    const QDBusMessage named = callBus(QStringLiteral("GetNameOwner"), {m_name});
    const QDBusMessage user
        = isAnswer(named) ? callBus(QStringLiteral("GetConnectionUnixUser"), {named.arguments().value(0)}) : named;
    const QDBusMessage process
        = isAnswer(user) ? callBus(QStringLiteral("GetConnectionUnixProcessID"), {named.arguments().value(0)}) : user;
    if (!isAnswer(process)) {
        // Its window ended meanwhile: the name is free to ask for again.
        if (hasNoOwner(process))
            return Owner::Gone;
        m_busStopped = answeredNothing(process);
        if (m_busStopped)
            qCWarning(lcOneWindow, "The session bus stopped answering for %d ms; this window opens on its own.",
                      BusAnswersWithinMs);
        else
            qCWarning(lcOneWindow,
                      "The session bus did not tell who holds the note's name (%s); this window opens on its own.",
                      qUtf8Printable(process.errorMessage()));
        return m_busStopped ? Owner::BusGone : Owner::Other;
    }
    const uint uid = user.arguments().value(0).toUInt();
    if (uid != ::geteuid()) {
        qCWarning(lcOneWindow, "The note's name on the session bus is held by user %u; this window opens on its own.",
                  uid);
        return Owner::Other;
    }
    const qint64 pid = process.arguments().value(0).toLongLong();
    if (const QString other = otherProgram(pid); !other.isEmpty()) {
        qCWarning(lcOneWindow,
                  "The note's name on the session bus is held by process %lld, %s; this window opens on its own.", pid,
                  qUtf8Printable(other));
        return Owner::Other;
    }
    owner = named.arguments().value(0).toString();
    return Owner::Ours;
}

QString OneWindow::otherProgram(qint64 pid)
{
    struct stat mine = {};
    struct stat theirs = {};
    QByteArray myPath;
    QByteArray theirPath;
    if (!programOf("/proc/self", mine, myPath))
        return QStringLiteral("and this program's own file cannot be read");
    if (pid <= 0 || !programOf("/proc/" + QByteArray::number(pid), theirs, theirPath))
        return QStringLiteral("whose program cannot be read");
    if (mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino)
        return {};
    // An upgrade replaced this program's file while that window ran: its file, gone
    // from every folder, was the one at this program's path. A file still linked
    // somewhere is another program, whatever its name says.
    if (theirs.st_nlink == 0 && theirPath == myPath + " (deleted)")
        return {};
    return QStringLiteral("which runs %1, not this program (%2)")
        .arg(QFile::decodeName(theirPath), QFile::decodeName(myPath));
}

OneWindow::Answer OneWindow::askToComeForward(const QString &owner, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(owner, QString::fromLatin1(ObjectPath), interfaceName(),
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
