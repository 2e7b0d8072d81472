// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/onewindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>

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

QDBusConnection connectTo(const QString &address, const QString &name)
{
    if (address.isEmpty() || name.isEmpty())
        return QDBusConnection(QString());
    return QDBusConnection::connectToBus(address, name);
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
        QDBusConnection::disconnectFromBus(m_bus.name());
}

QString OneWindow::sessionBusAddress()
{
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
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
    if (!m_bus.isConnected() || !m_bus.interface())
        return Start::Own;
    // Served before the name is held, so that a start that finds the name held finds
    // someone to answer it too.
    m_registered = m_bus.registerObject(QString::fromLatin1(ObjectPath), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered)
        return Start::Own;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
            m_name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            qCWarning(lcOneWindow, "The session bus refused the note's name: %s",
                      qUtf8Printable(reply.error().message()));
            break;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_holdsName = true;
            return Start::Own;
        }
        const qint64 left = m_answerWithinMs - waited.elapsed();
        if (left <= 0) {
            qCWarning(lcOneWindow, "The note's window did not come forward in time; this one opens beside it.");
            break;
        }
        const Answer answer = askToComeForward(int(left));
        if (answer == Answer::Came) {
            release();
            return Start::Forwarded;
        }
        if (answer == Answer::Refused)
            break;
        // The window is closing, or its process ended: its name is free soon.
        QThread::msleep(50);
    }
    release();
    return Start::Own;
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
        m_bus.interface()->unregisterService(m_name);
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
