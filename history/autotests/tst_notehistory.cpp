// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "history/notehistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The versions a save replaces, kept in the note's history.
class TestNoteHistory : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheReplacedBytes_data();
    void keepsTheReplacedBytes();
    void aSaveThatFailsKeepsNothing();
    void theSameBytesAreNotKeptTwice();
    void keepsFromAnOpenDescriptorAfterTheFact();
    void listsNewestFirstWithFirstLines();
    void thinning_data();
    void thinning();
    void theSizeBound();
    void aWrongClockThinsNothingANormalOneKeeps_data();
    void aWrongClockThinsNothingANormalOneKeeps();
    void aHistoryThatCannotBeWrittenIsToldOnce_data();
    void aHistoryThatCannotBeWrittenIsToldOnce();
    void aFolderSwappedForALinkIsNotFollowed_data();
    void aFolderSwappedForALinkIsNotFollowed();
    void anotherUsersNoteIsCopiedNotLinked_data();
    void anotherUsersNoteIsCopiedNotLinked();
    void readsOnlyVersionsOfTheUsersOwn_data();
    void readsOnlyVersionsOfTheUsersOwn();
    void listsAHistoryKeptByAnEarlierRun();
};

namespace {

const QByteArray Windows1252 = QByteArray("caf\xe9 \x80 line\r\nNUL:\0:end\r\n", 24);

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct stat statOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

int openPath(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

// What a save does to the note: a new file renamed over it.
void replace(const QString &note, const QByteArray &bytes)
{
    const QString fresh = note + QStringLiteral(".new");
    write(fresh, bytes);
    QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(note).constData()), 0);
}

// Keeps the note's version, as a save does, then replaces it with `bytes`.
void save(NoteHistory &history, const QString &note, const QByteArray &bytes)
{
    const int fd = openPath(note);
    QVERIFY(fd >= 0);
    NoteHistory::Keeping keeping = history.beforeReplace(fd);
    replace(note, bytes);
    keeping.commit();
    ::close(fd);
    history.waitForDone();
}

NoteHistory::Version at(const QDateTime &when, qint64 size = 1)
{
    return {when.toString(Qt::ISODateWithMs), when, size};
}

// Ages are counted from the newest version, less the largest step after each: put
// after a version kept at `now` and one kept with the clock 400 days ahead of it
// (that step the largest, and left out), `versions` are judged by their ages from
// `now`.
QList<NoteHistory::Version> afterAClockAhead(const QList<NoteHistory::Version> &versions, const QDateTime &now)
{
    QList<NoteHistory::Version> all{at(now.addDays(400), 0), at(now, 0)};
    all << versions;
    std::sort(all.begin(), all.end(),
              [](const NoteHistory::Version &a, const NoteHistory::Version &b) { return a.replaced > b.replaced; });
    return all;
}

// Each file in `folder` and its bytes.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        found[name] = read(folder + u'/' + name);
    return found;
}

} // namespace

void TestNoteHistory::keepsTheReplacedBytes_data()
{
    QTest::addColumn<bool>("elsewhere"); // the history on another file system: copied
    QTest::newRow("same file system: the old note linked") << false;
    QTest::newRow("another file system: copied before the commit") << true;
}

void TestNoteHistory::keepsTheReplacedBytes()
{
    QFETCH(bool, elsewhere);
    QTemporaryDir notes;
    std::unique_ptr<QTemporaryDir> other;
    if (elsewhere) {
        other = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tst_notehistory-XXXXXX"));
        if (!other->isValid() || statOf(other->path()).st_dev == statOf(notes.path()).st_dev)
            QSKIP("no second file system to keep the history on");
    }
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, Windows1252);
    QCOMPARE(::chmod(QFile::encodeName(note).constData(), 0644), 0);
    const struct stat old = statOf(note);
    const QString root = elsewhere ? other->filePath(QStringLiteral("history")) : notes.filePath(QStringLiteral("h"));
    NoteHistory history(root, note);

    // Whole in the history once the new note is in place, before the commit: a
    // program killed then loses nothing, copied or linked.
    const int fd = openPath(note);
    NoteHistory::Keeping keeping = history.beforeReplace(fd);
    replace(note, "second\r\n");
    QCOMPARE(history.versions().size(), 1);
    QCOMPARE(read(history.versions().constFirst().path), Windows1252);
    keeping.commit();
    ::close(fd);
    history.waitForDone();
    save(history, note, "third\r\n");

    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 2);
    QCOMPARE(read(versions[0].path), QByteArray("second\r\n"));
    QCOMPARE(read(versions[1].path), Windows1252);
    QCOMPARE(read(note), QByteArray("third\r\n"));
    QCOMPARE(versions[1].size, Windows1252.size());
    const struct stat kept = statOf(versions[1].path);
    QCOMPARE(kept.st_ino == old.st_ino && kept.st_dev == old.st_dev, !elsewhere);
    QCOMPARE(int(kept.st_mode & 07777), 0600);
    QCOMPARE(int(statOf(history.folder()).st_mode & 07777), 0700);
    QCOMPARE(int(statOf(note).st_nlink), 1);
    QVERIFY(!history.takeProblem());
}

void TestNoteHistory::aSaveThatFailsKeepsNothing()
{
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, "only");
    NoteHistory history(notes.filePath(QStringLiteral("h")), note);
    const int fd = openPath(note);
    {
        const NoteHistory::Keeping keeping = history.beforeReplace(fd);
        QCOMPARE(history.versions().size(), 1); // linked before the commit
    }
    ::close(fd);
    history.waitForDone();
    QVERIFY(history.versions().isEmpty());
    QCOMPARE(int(statOf(note).st_nlink), 1);
}

void TestNoteHistory::theSameBytesAreNotKeptTwice()
{
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, "one");
    NoteHistory history(notes.filePath(QStringLiteral("h")), note);
    save(history, note, "two");
    save(history, note, "one"); // "two" kept
    save(history, note, "one"); // another "one", not the newest kept: kept
    save(history, note, "two"); // "one" again, the newest kept: not kept
    QList<QByteArray> kept;
    for (const NoteHistory::Version &version : history.versions())
        kept << read(version.path);
    QCOMPARE(kept, (QList<QByteArray>{"one", "two", "one"}));
}

// As when another program replaced the note this window had loaded: the descriptor
// kept since then is all that reaches it, and a file no longer named anywhere
// cannot be linked, so it is copied.
void TestNoteHistory::keepsFromAnOpenDescriptorAfterTheFact()
{
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, Windows1252);
    const int loaded = ::open(QFile::encodeName(note).constData(), O_RDONLY | O_CLOEXEC);
    replace(note, "theirs");
    NoteHistory history(notes.filePath(QStringLiteral("h")), note);
    history.keep(loaded);
    ::close(loaded);
    history.waitForDone();
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 1);
    QCOMPARE(read(versions[0].path), Windows1252);
    QCOMPARE(int(statOf(versions[0].path).st_mode & 07777), 0600);
}

void TestNoteHistory::listsNewestFirstWithFirstLines()
{
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, Windows1252);
    QDateTime now(QDate(2026, 12, 25), QTime(3, 14, 7, 123), QTimeZone::utc());
    NoteHistory history(notes.filePath(QStringLiteral("h")), note, [&now] { return now; });
    save(history, note, QByteArray("\xe2\x82\xac first line of many\nsecond"));
    save(history, note, QByteArray(5000, 'x')); // the same millisecond
    now = now.addSecs(1);
    save(history, note, "last");
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 3);
    QCOMPARE(versions[0].replaced, now);
    QVERIFY(versions[1].path.endsWith(QStringLiteral("/20261225-031407-123-2.txt")));
    QVERIFY(versions[2].path.endsWith(QStringLiteral("/20261225-031407-123.txt")));
    QCOMPARE(NoteHistory::firstLine(versions[2].path), QStringLiteral("café € line"));
    QCOMPARE(NoteHistory::firstLine(versions[1].path), QStringLiteral("€ first line of many"));
    QCOMPARE(NoteHistory::firstLine(versions[0].path, 10), QString(10, u'x'));
}

void TestNoteHistory::thinning_data()
{
    // Ages in seconds, newest first; which of them stay.
    QTest::addColumn<QList<qint64>>("ages");
    QTest::addColumn<QList<qint64>>("staying");
    constexpr qint64 H = 3600;
    constexpr qint64 D = 24 * H;
    QTest::newRow("all of the last day") << QList<qint64>{0, 1, H, D - 1} << QList<qint64>{0, 1, H, D - 1};
    QTest::newRow("a day old: the oldest of that day")
        << QList<qint64>{D - 1, D, D + H, 2 * D - 1} << QList<qint64>{D - 1, 2 * D - 1};
    QTest::newRow("one a day for a month")
        << QList<qint64>{2 * D, 2 * D + 1, 3 * D, 29 * D, 30 * D - 1} << QList<qint64>{2 * D + 1, 3 * D, 30 * D - 1};
    QTest::newRow("then one a month") << QList<qint64>{30 * D - 1, 30 * D, 45 * D, 60 * D - 1, 60 * D}
                                      << QList<qint64>{30 * D - 1, 60 * D - 1, 60 * D};
    QTest::newRow("a year old: one a year") << QList<qint64>{364 * D, 365 * D, 500 * D, 730 * D - 1, 730 * D}
                                            << QList<qint64>{364 * D, 730 * D - 1, 730 * D};
    QTest::newRow("a clock set back: kept") << QList<qint64>{-D, -1, 2 * D} << QList<qint64>{-D, -1, 2 * D};
}

void TestNoteHistory::thinning()
{
    QFETCH(QList<qint64>, ages);
    QFETCH(QList<qint64>, staying);
    const QDateTime now(QDate(2026, 12, 25), QTime(3, 0), QTimeZone::utc());
    QList<NoteHistory::Version> versions;
    for (const qint64 age : std::as_const(ages))
        versions << at(now.addSecs(-age));
    QList<qint64> stayed;
    for (const NoteHistory::Version &version :
         NoteHistory::thinned(afterAClockAhead(versions, now), NoteHistory::boundFor(0)))
        stayed << version.replaced.secsTo(now);
    QCOMPARE(stayed.takeFirst(), -400 * 24 * 3600);
    QVERIFY(stayed.removeOne(0));
    QCOMPARE(stayed, staying);
}

void TestNoteHistory::theSizeBound()
{
    const QDateTime now(QDate(2026, 12, 25), QTime(3, 0), QTimeZone::utc());
    constexpr qint64 MB = 1024 * 1024;
    QCOMPARE(NoteHistory::boundFor(1 * MB), 200 * MB);
    QCOMPARE(NoteHistory::boundFor(30 * MB), 300 * MB);
    // Oldest first out, but never one of the last day.
    const QList<NoteHistory::Version> versions = afterAClockAhead(
        {at(now, 90 * MB), at(now.addSecs(-3600), 90 * MB), at(now.addDays(-2), 90 * MB), at(now.addDays(-3), 90 * MB)},
        now);
    // The two versions of no size put before them stay too.
    const QList<NoteHistory::Version> kept = NoteHistory::thinned(versions, 200 * MB);
    QCOMPARE(kept.size(), 2 + 2);
    QCOMPARE(kept.last().replaced, now.addSecs(-3600));
    QCOMPARE(NoteHistory::thinned(versions, 270 * MB).size(), 2 + 3);
    QCOMPARE(NoteHistory::thinned(versions, 100 * MB).size(), 2 + 2);
    // Nor the one just kept, whatever its time.
    const QList<NoteHistory::Version> older = NoteHistory::thinned(versions, 100 * MB, versions.last().path);
    QCOMPARE(older.size(), 2 + 3);
    QCOMPARE(older.last().replaced, now.addDays(-3));
}

void TestNoteHistory::aWrongClockThinsNothingANormalOneKeeps_data()
{
    // The clock at each save, in minutes from the time of the versions already kept.
    QTest::addColumn<QList<qint64>>("clocks");
    QTest::addColumn<bool>("earlierDays");    // the d versions are there
    QTest::addColumn<QStringList>("removed"); // of the versions already kept
    constexpr qint64 H = 60;
    constexpr qint64 D = 24 * H;
    // Every version of the last day, then the oldest of each day.
    const QStringList daily{"d4", "d5", "d6", "d8", "d9", "d10", "d12", "d13", "d14", "d16", "d17", "d18"};
    QTest::newRow("normal") << QList<qint64>{0} << true << daily;
    QTest::newRow("400 days ahead") << QList<qint64>{400 * D} << true << daily;
    QTest::newRow("400 days ahead, then right") << QList<qint64>{400 * D, 1} << true << daily;
    QTest::newRow("400 days ahead, minutes after the rest") << QList<qint64>{400 * D} << false << QStringList();
    // Named among the d versions of three days before, and the newest of all.
    QTest::newRow("set back 3 days") << QList<qint64>{-3 * D - 30} << true << daily;
    QTest::newRow("set back 29 hours for five saves, then right")
        << QList<qint64>{-29 * H, -29 * H + 1, -29 * H + 2, -29 * H + 3, -29 * H + 4, 5} << false << QStringList();
}

// Versions kept one a minute for 20 minutes (m1 the newest), and before them one
// every six hours for five days (d1 six and a half hours before m1's time), then
// a save or a few, each with a clock of its own.
void TestNoteHistory::aWrongClockThinsNothingANormalOneKeeps()
{
    QFETCH(QList<qint64>, clocks);
    QFETCH(bool, earlierDays);
    QFETCH(QStringList, removed);
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    const QDateTime start(QDate(2026, 12, 25), QTime(12, 0), QTimeZone::utc());
    QDateTime now;
    NoteHistory history(notes.filePath(QStringLiteral("h")), note, [&now] { return now; });
    QVERIFY(QDir().mkpath(history.folder()));
    QMap<QString, QString> fixed; // path: name
    const auto put = [&](const QString &name, const QDateTime &when) {
        const QString path = history.folder() + u'/' + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + ".txt";
        write(path, name.toUtf8());
        fixed[path] = name;
    };
    for (int k = 1; k <= 20; ++k) {
        put(u'm' + QString::number(k), start.addSecs(-60 * k));
        if (earlierDays)
            put(u'd' + QString::number(k), start.addSecs(-60 * (6 * 60 * k + 30)));
    }
    write(note, "the note");
    QStringList saved;
    for (const qint64 clock : std::as_const(clocks)) {
        now = start.addSecs(60 * clock);
        const QByteArray text = "saved at " + QByteArray::number(clock);
        save(history, note, text);
        saved << QString::fromUtf8(text);
    }
    QStringList stayed;
    QStringList gone = fixed.values();
    for (const NoteHistory::Version &version : history.versions()) {
        if (fixed.contains(version.path))
            gone.removeOne(fixed[version.path]);
        else
            stayed << QString::fromUtf8(read(version.path));
    }
    std::sort(gone.begin(), gone.end());
    std::sort(removed.begin(), removed.end());
    QCOMPARE(gone, removed);
    // Every version the saves kept: the note before each.
    saved.prepend(QStringLiteral("the note"));
    saved.removeLast();
    std::sort(stayed.begin(), stayed.end());
    std::sort(saved.begin(), saved.end());
    QCOMPARE(stayed, saved);
}

void TestNoteHistory::aHistoryThatCannotBeWrittenIsToldOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a file where the history folder should be") << "file";
    QTest::newRow("a history folder that cannot be written") << "read-only";
}

void TestNoteHistory::aHistoryThatCannotBeWrittenIsToldOnce()
{
    QFETCH(QString, fault);
    QTemporaryDir notes;
    QVERIFY(::chmod(QFile::encodeName(notes.path()).constData(), 01777) == 0);
    const QString root = notes.filePath(QStringLiteral("h"));
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    const ActingAsNobody nobody;
    write(note, "old");
    if (fault == "file") {
        write(root, "in the way");
    } else {
        QVERIFY(QDir().mkpath(root));
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0500) == 0);
    }
    NoteHistory history(root, note);
    save(history, note, "new");
    QCOMPARE(read(note), QByteArray("new"));
    const std::optional<QString> problem = history.takeProblem();
    QVERIFY(problem);
    QVERIFY2(problem->contains(root), qPrintable(*problem));
    save(history, note, "newer");
    QCOMPARE(read(note), QByteArray("newer"));
    QVERIFY(!history.takeProblem());
    QVERIFY(history.versions().isEmpty());
}

void TestNoteHistory::aFolderSwappedForALinkIsNotFollowed_data()
{
    QTest::addColumn<int>("noteMode");
    QTest::addColumn<bool>("commit"); // else the save fails
    QTest::newRow("linked, then thinned") << 0644 << true;
    QTest::newRow("linked, then taken out again") << 0644 << false;
    QTest::newRow("copied, then thinned") << 0666 << true;
    QTest::newRow("copied, then taken out again") << 0666 << false;
}

// Between the note's folder being checked and the version going in, another user
// puts a link to a folder of their choosing in its place: the version goes into the
// folder checked, and neither thinning nor taking it out again touches theirs.
void TestNoteHistory::aFolderSwappedForALinkIsNotFollowed()
{
    QFETCH(int, noteMode);
    QFETCH(bool, commit);
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, "the old note");
    QCOMPARE(::chmod(QFile::encodeName(note).constData(), mode_t(noteMode)), 0);
    const QDateTime now(QDate(2026, 12, 25), QTime(3, 14, 7, 123), QTimeZone::utc());
    NoteHistory history(notes.filePath(QStringLiteral("h")), note, [&now] { return now; });
    // The folder they chose: a file by the name the version is to have, and versions
    // within a day of each other that thinning there would take.
    const QString chosen = notes.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    const QString name = QStringLiteral("20261225-031407-123.txt");
    write(chosen + u'/' + name, "a file of the folder's own");
    for (const int hours : {20, 40, 41, 42})
        write(chosen + u'/' + now.addSecs(-3600 * hours).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + ".txt",
              "kept there " + QByteArray::number(hours));
    const QMap<QString, QByteArray> theirs = contents(chosen);
    const QString checked = history.folder() + QStringLiteral(".checked");
    bool swapped = false;
    history.setFolderOpened([&] {
        if (std::exchange(swapped, true))
            return;
        const QByteArray folder = QFile::encodeName(history.folder());
        QCOMPARE(::rename(folder.constData(), QFile::encodeName(checked).constData()), 0);
        QCOMPARE(::symlink(QFile::encodeName(chosen).constData(), folder.constData()), 0);
    });
    const int fd = openPath(note);
    {
        NoteHistory::Keeping keeping = history.beforeReplace(fd);
        if (commit) {
            replace(note, "the new note");
            keeping.commit();
        }
    }
    ::close(fd);
    history.waitForDone();
    QVERIFY(swapped);
    QCOMPARE(contents(chosen), theirs);
    QMap<QString, QByteArray> kept;
    if (commit)
        kept[name] = "the old note";
    QCOMPARE(contents(checked), kept);
    QVERIFY(!history.takeProblem());
}

void TestNoteHistory::anotherUsersNoteIsCopiedNotLinked_data()
{
    QTest::addColumn<bool>("theirs"); // the note another user's
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("afterTheFact"); // kept with keep(), as when replaced from outside
    QTest::addColumn<bool>("linked");
    QTest::newRow("the user's own note: linked") << false << 0644 << false << true;
    QTest::newRow("the user's own note, after the fact: linked") << false << 0644 << true << true;
    QTest::newRow("the user's note others may write: copied") << false << 0666 << false << false;
    QTest::newRow("another user's shared note: copied") << true << 0666 << false << false;
    QTest::newRow("another user's note only they may write: copied") << true << 0644 << false << false;
    QTest::newRow("another user's shared note, after the fact: copied") << true << 0666 << true << false;
}

// A version kept by a link is the very file: whoever holds it open for writing could
// change the kept version afterwards. So only a file of the user's own that no one
// else may write is linked; any other is copied into a file of the user's own.
void TestNoteHistory::anotherUsersNoteIsCopiedNotLinked()
{
    QFETCH(bool, theirs);
    QFETCH(int, mode);
    QFETCH(bool, afterTheFact);
    QFETCH(bool, linked);
    if (theirs && ::geteuid() != 0)
        QSKIP("giving the note to another user needs root");
    QTemporaryDir notes;
    const QString note = notes.filePath(QStringLiteral("Notes.txt"));
    write(note, Windows1252);
    const QByteArray name = QFile::encodeName(note);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    if (theirs)
        QCOMPARE(::chown(name.constData(), ActingAsNobody::Nobody, ActingAsNobody::NoGroup), 0);
    // Its owner holds it open for writing.
    const int writer = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(writer >= 0);
    const struct stat old = statOf(note);
    NoteHistory history(notes.filePath(QStringLiteral("h")), note);
    if (afterTheFact) {
        const int fd = openPath(note);
        history.keep(fd);
        ::close(fd);
        history.waitForDone();
    } else {
        save(history, note, "the new note");
    }
    const QByteArray later = "rewritten by its owner afterwards";
    QCOMPARE(::pwrite(writer, later.constData(), size_t(later.size()), 0), ssize_t(later.size()));
    ::close(writer);
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 1);
    const struct stat kept = statOf(versions[0].path);
    QCOMPARE(kept.st_dev == old.st_dev && kept.st_ino == old.st_ino, linked);
    if (!linked) {
        QCOMPARE(read(versions[0].path), Windows1252);
        QCOMPARE(kept.st_uid, ::geteuid());
        QCOMPARE(int(kept.st_mode & 07777), 0600);
    }
    QVERIFY(!history.takeProblem());
}

void TestNoteHistory::readsOnlyVersionsOfTheUsersOwn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("firstLine"); // read from the version
    QTest::newRow("the user's own history") << "" << 1 << "mine";
    QTest::newRow("a history another user made beforehand") << "made by them" << 0 << "";
    QTest::newRow("a version of another user's in the user's folder") << "their version" << 0 << "";
    QTest::newRow("the note's folder another user's link") << "their link" << 0 << "";
    QTest::newRow("a version made a link after the listing") << "link later" << 1 << "";
}

void TestNoteHistory::readsOnlyVersionsOfTheUsersOwn()
{
    QFETCH(QString, fault);
    QFETCH(int, listed);
    QFETCH(QString, firstLine);
    if (!fault.isEmpty() && fault != "link later" && ::geteuid() != 0)
        QSKIP("acting as another user needs root");
    QTemporaryDir notes;
    const QString data = notes.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    NoteHistory history(data + QStringLiteral("/history"), notes.filePath(QStringLiteral("Notes.txt")));
    const QString version = history.folder() + QStringLiteral("/20261225-031407-123.txt");
    if (fault == "made by them") {
        // A data folder they may add to, shared as /tmp is.
        QCOMPARE(::chmod(QFile::encodeName(notes.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 01777), 0);
        const ActingAsNobody nobody;
        QVERIFY(QDir().mkpath(history.folder()));
        write(version, "planted");
    } else {
        QVERIFY(QDir().mkpath(history.folder()));
        write(version, "mine");
    }
    if (fault == "their version")
        QCOMPARE(::chown(QFile::encodeName(version).constData(), ActingAsNobody::Nobody, ActingAsNobody::NoGroup), 0);
    if (fault == "their link") {
        const QString elsewhere = notes.filePath(QStringLiteral("elsewhere"));
        const QByteArray folder = QFile::encodeName(history.folder());
        QCOMPARE(::rename(folder.constData(), QFile::encodeName(elsewhere).constData()), 0);
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), folder.constData()), 0);
        QCOMPARE(::lchown(folder.constData(), ActingAsNobody::Nobody, ActingAsNobody::NoGroup), 0);
    }
    const QList<NoteHistory::Version> versions = history.versions();
    if (fault == "link later") {
        const QString secret = notes.filePath(QStringLiteral("secret"));
        write(secret, "for the user's eyes only");
        QVERIFY(QFile::remove(version));
        QCOMPARE(::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(version).constData()), 0);
    }
    QCOMPARE(versions.size(), listed);
    QCOMPARE(NoteHistory::firstLine(version), firstLine);
}

void TestNoteHistory::listsAHistoryKeptByAnEarlierRun()
{
    // The folder's name that histories on disk already have (NoteKey): another would
    // leave them behind.
    QTemporaryDir root;
    const QString kept = root.filePath(QStringLiteral("1ce943cb5b3500e11e539a11921b133e/20261225-031407-123.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    QCOMPARE(::chmod(QFile::encodeName(QFileInfo(kept).path()).constData(), 0700), 0);
    write(kept, "kept before");
    NoteHistory history(root.path(), QStringLiteral("/home/someone/Notes.txt"));
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions[0].path, kept);
}

QTEST_GUILESS_MAIN(TestNoteHistory)
#include "tst_notehistory.moc"
