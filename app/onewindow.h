// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// One window a note. The start that shows a note's window holds a name on the user's
// session bus made from the note's path (busName()); a later start on the same note
// finds the name held, asks that window to come forward and ends. Another note has
// another name, and so a window of its own. Without a session bus every start runs
// on its own.
//
// The bus frees a name when the process holding it ends, however it ends, so no
// name outlives its window; of two starts at once the bus gives the name to one.
// No call on the bus waits long: a bus that does not answer (it is stopped) leaves
// a start to show its own window, and nothing waits for the bus as a window closes.
// Only a window of this program run by this user is asked to come forward: the
// bus tells which process and user hold the name, and a name held by any other
// program (a copy elsewhere included) leaves the start to show its own window.
// The bus may call nothing here but Activate, of org.freedesktop.Application, and
// all it does is bring the window forward.
class OneWindow : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    enum class Start {
        Own,       // this start shows a window of its own
        Forwarded, // the note's window, in another process, came forward: this start ends
    };

    // `busAddress`: the session bus's; empty, there is none. A start waits at most
    // `answerWithinMs` for the note's window to answer (it may be busy, or closing),
    // asking again each BusAnswersWithinMs, and then shows a window of its own.
    OneWindow(const QString &busAddress, const QString &notesPath, int answerWithinMs = WindowAnswersWithinMs);
    ~OneWindow() override;

    // The session bus's address, from the environment; empty when none is given,
    // so that none is started for the program.
    static QString sessionBusAddress();
    // Tells the rest of the process, Qt's own users of the bus among them (the screen
    // reader's bridge), that there is no session bus: they would wait for one that
    // does not answer without end.
    static void forgetSessionBus();
    // The name a window on the note at `notesPath` holds: the same for one note
    // however its folder is reached, another for another note, valid on the bus
    // whatever characters the path holds.
    static QString busName(const QString &notesPath);
    static constexpr const char *ObjectPath = "/io/github/quillet/Quillet";
    // What a window answers while it cannot come forward (it is closing): the start
    // that asked waits for the name to be free.
    static constexpr const char *UnavailableError = "io.github.quillet.Quillet.Error.Unavailable";
    // The longest a start waits for any one answer over the bus: a bus that does not
    // answer (it is stopped) leaves the start to show a window of its own.
    static constexpr int BusAnswersWithinMs = 1000;
    // The longest a start waits for the note's window to come forward, however often
    // it answers that it cannot yet, before it shows a window of its own.
    static constexpr int WindowAnswersWithinMs = 1000;
    // Why the process `pid` runs another program than this process, or empty when it
    // runs this one: the same file, or the file that was at this program's path when
    // an upgrade replaced it.
    static QString otherProgram(qint64 pid);

    Start claim();
    bool holdsName() const { return m_holdsName; }
    // The bus gave no answer within BusAnswersWithinMs (it is stopped, or hung): the
    // start went on without it.
    bool busStopped() const { return m_busStopped; }
    // What brings the window forward; false when it cannot (it is closing).
    void setBringForward(std::function<bool()> bringForward) { m_bringForward = std::move(bringForward); }
    // Brings `window` forward, or its open modal box over it, while it is shown.
    static bool bringForward(QWidget &window);
    // The window is closed: later starts on the note show their own.
    void release();

public slots:
    // The only call the bus may make (named as D-Bus names methods); the platform's
    // data is not used.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    enum class Answer { Came, NotNow, Busy, Refused };
    // Asks the connection `owner`, which held the note's name, so that the window
    // asked is the one whose process was checked.
    Answer askToComeForward(const QString &owner, int timeoutMs);
    enum class Owner { Ours, Gone, Other, BusGone };
    // Who holds the note's name: `owner` is its unique name when it is a window of
    // this program and this user.
    Owner checkOwner(QString &owner);
    // A call to the bus itself, waiting at most BusAnswersWithinMs.
    QDBusMessage callBus(const QString &method, const QVariantList &arguments);
    // Gone on without the bus: nothing more is asked of it.
    void leaveBus();

    QDBusConnection m_bus;
    QString m_name;
    int m_answerWithinMs;
    bool m_holdsName = false;
    bool m_registered = false;
    bool m_busStopped = false;
    std::function<bool()> m_bringForward;
};
