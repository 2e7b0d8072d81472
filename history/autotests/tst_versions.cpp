// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/contenthash.h"
#include "history/conflictcopies.h"
#include "history/heldversion.h"
#include "history/historykeeper.h"
#include "history/lostlines.h"
#include "history/notehistory.h"
#include "notefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The versions that leave the window: what a replacing version dropped, a sync
// engine's conflict copy found by its bytes, and the version held open kept once it
// is replaced from outside.
class TestVersions : public QObject
{
    Q_OBJECT

private slots:
    void lostLines_data();
    void lostLines();
    void conflictCopyMatchedByItsBytes();
    void replacedVersionKeptFromItsDescriptor_data();
    void replacedVersionKeptFromItsDescriptor();
    void bytesKeptAsAVersion();
    void keptAsItWasWhenItLeft_data();
    void keptAsItWasWhenItLeft();
    void onlyTheVersionLoadedOfOwnRegularFileIsHeld();
};

namespace {

constexpr quint64 HashKey = 0x5eed;

quint64 hashOf(const QByteArray &bytes)
{
    ContentHash hash(HashKey);
    hash.addData(bytes);
    return hash.result();
}

ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

void TestVersions::lostLines_data()
{
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QStringList>("lost");
    QTest::newRow("theirs appended") << "list\nmilk"
                                     << "list\nmilk\neggs\n"
                                     << QStringList();
    QTest::newRow("theirs put a line between") << "list\nmilk"
                                               << "list\neggs\nmilk" << QStringList();
    QTest::newRow("theirs moved lines") << "a\nb\nc"
                                        << "c\na\nb" << QStringList();
    QTest::newRow("their line in place of mine") << "list\nA at once\n"
                                                 << "list\nB at once\n"
                                                 << QStringList{"A at once"};
    QTest::newRow("a line twice, theirs once") << "x\nx\ny"
                                               << "y\nx" << QStringList{"x"};
    QTest::newRow("in my order") << "k\nz\na"
                                 << "k" << QStringList{"z", "a"};
    QTest::newRow("blank lines are nothing lost") << "list\n\n   \nmilk"
                                                  << "list\nmilk" << QStringList();
}

void TestVersions::lostLines()
{
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(QStringList, lost);
    QCOMPARE(LostLines::of(mine, theirs, u'\n'), lost);
}

void TestVersions::conflictCopyMatchedByItsBytes()
{
    QTemporaryDir folder;
    const QString note = folder.filePath("Notes.txt");
    const QByteArray mine = "list\nA at once\n";
    QVERIFY(NoteFiles::write(note, "list\nB at once\n"));
    constexpr quint64 Key = 0x5eed;
    ContentHash hash(Key);
    hash.addData(mine);
    // Only the engine's names count, and only those with this save's very bytes: one
    // of the same size but another machine's text is not this window's.
    QVERIFY(NoteFiles::write(folder.filePath("Notes.sync-conflict-20261225-031500-BBBBBBB.txt"), "list\nB at ance\n"));
    QVERIFY(NoteFiles::write(folder.filePath("Notes.conflict-20261225-031500"), mine));
    QVERIFY(NoteFiles::write(folder.filePath("Other.sync-conflict-20261225-031500-AAAAAAA.txt"), mine));
    QVERIFY(NoteFiles::write(folder.filePath("Notes.sync-conflict-2026-031500-AAAAAAA.txt"), mine));
    QCOMPARE(ConflictCopies::holding(note, mine.size(), hash.result(), Key), QString());
    const QString copy = folder.filePath("Notes.sync-conflict-20261225-031501-AAAAAAA.txt");
    QVERIFY(NoteFiles::write(copy, mine));
    QCOMPARE(ConflictCopies::holding(note, mine.size(), hash.result(), Key), copy);
    QCOMPARE(ConflictCopies::beside(note).size(), 2);
    // Under another key the hash is another: the match is by the bytes, not a name.
    QCOMPARE(ConflictCopies::holding(note, mine.size(), hash.result(), Key + 1), QString());
}

void TestVersions::replacedVersionKeptFromItsDescriptor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("sameFile"); // kept as a second name of the file replaced
    // A sync engine moving it aside as a conflict copy leaves it a name, under which
    // it may be written again: copied all the same.
    QTest::newRow("renamed away") << "rename away" << false;
    // Nothing left of it but the descriptor: copied from it.
    QTest::newRow("another file renamed over it") << "rename over" << false;
    QTest::newRow("deleted") << "delete" << false;
}

void TestVersions::replacedVersionKeptFromItsDescriptor()
{
    QFETCH(QString, how);
    QFETCH(bool, sameFile);
    QTemporaryDir folder;
    const QString note = folder.filePath("Notes.txt");
    const QByteArray mine = "list\nA at once\r\n\xff";
    QVERIFY(NoteFiles::write(note, mine));
    const ino_t replaced = inodeOf(note);
    HeldVersion held;
    QVERIFY(held.hold(note, FileVersion::of(note)));
    if (how == "rename away")
        QVERIFY(QFile::rename(note, folder.filePath("Notes.sync-conflict-20261225-031500-AAAAAAA.txt")));
    else if (how == "rename over")
        QVERIFY(NoteFiles::replaceByRename(note, "list\nB at once\n"));
    else
        QVERIFY(QFile::remove(note));
    QVERIFY(held.intact());

    NoteHistory history(folder.filePath("history"), note);
    HistoryKeeper keeper(history);
    const QString kept = keeper.keep(held.descriptor(), held.version(), hashOf(mine), HashKey);
    QCOMPARE(kept, history.folder());
    history.waitForDone();
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 1);
    QCOMPARE(NoteFiles::read(versions[0].path), mine);
    QCOMPARE(inodeOf(versions[0].path) == replaced, sameFile);
    QCOMPARE(QFileInfo(kept).permissions() & (QFile::ExeGroup | QFile::ExeOther), QFile::Permissions());
    // The copy appears whole or not at all: nothing else is left in the folder.
    QCOMPARE(QDir(kept).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Kept once, however often it is told.
    QCOMPARE(keeper.keep(held.descriptor(), held.version(), hashOf(mine), HashKey), kept);
    history.waitForDone();
    QCOMPARE(QDir(kept).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A version written over in place is kept from the window's own copy of it.
void TestVersions::bytesKeptAsAVersion()
{
    QTemporaryDir folder;
    const QString note = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(note, "on disk\n"));
    NoteHistory history(folder.filePath("history"), note);
    HistoryKeeper keeper(history);
    const QByteArray mine("the window's text\r\n\0after a NUL", 31);
    QCOMPARE(keeper.keepBytes(mine, FileVersion::of(note)), history.folder());
    history.waitForDone();
    const QList<NoteHistory::Version> versions = history.versions();
    QCOMPARE(versions.size(), 1);
    QCOMPARE(NoteFiles::read(versions[0].path), mine);
}

void TestVersions::keptAsItWasWhenItLeft_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("large"); // copied on the history's thread, not read at once
    for (const bool large : {false, true}) {
        const char *size = large ? ", large" : ", small";
        // Still under a name, anyone may write it again: what is kept is what it
        // was when it left, not what it becomes.
        QTest::addRow("renamed to a conflict copy, then edited%s", size) << "conflict copy" << large;
        QTest::addRow("renamed away, then edited%s", size) << "renamed away" << large;
        QTest::addRow("deleted%s", size) << "deleted" << large;
        // The same size and time, other bytes: only the hash tells it is no longer
        // the version, and nothing is kept in its name.
        QTest::addRow("written over in place%s", size) << "in place" << large;
    }
}

void TestVersions::keptAsItWasWhenItLeft()
{
    QFETCH(QString, how);
    QFETCH(bool, large);
    QTemporaryDir folder;
    const QString note = folder.filePath("Notes.txt");
    QByteArray mine = "list\r\nA at once\r\n\xe9t\xe9\n";
    if (large)
        mine += NoteFiles::ordinaryLines(HistoryKeeper::ReadAtOnceBelow + 5);
    QVERIFY(NoteFiles::write(note, mine));
    HeldVersion held;
    QVERIFY(held.hold(note, FileVersion::of(note)));
    const QString away
        = folder.filePath(how == "conflict copy" ? "Notes.sync-conflict-20261225-031500-AAAAAAA.txt" : "Notes.txt.bak");
    if (how == "in place") {
        QByteArray other = mine;
        other[0] = 'L';
        struct stat before = {};
        QVERIFY(::stat(QFile::encodeName(note).constData(), &before) == 0);
        QVERIFY(NoteFiles::write(note, other));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(note).constData(), times, 0) == 0);
    } else if (how == "deleted") {
        QVERIFY(QFile::remove(note));
    } else {
        QVERIFY(QFile::rename(note, away));
    }
    QVERIFY(held.intact());

    NoteHistory history(folder.filePath("history"), note);
    HistoryKeeper keeper(history);
    const QString kept = keeper.keep(held.descriptor(), held.version(), hashOf(mine), HashKey);
    // A small version is read at once, safe from a write that follows at once; a
    // large one from any write once its copy is done.
    const auto editAway = [&away] { return !QFile::exists(away) || NoteFiles::write(away, "edited there\n"); };
    if (!large)
        QVERIFY(editAway());
    history.waitForDone();
    QVERIFY(editAway());
    const QList<NoteHistory::Version> versions = history.versions();
    if (how == "in place") {
        QCOMPARE(versions.size(), 0);
        QCOMPARE(kept.isEmpty(), !large); // a large one is found out on the history's thread
        return;
    }
    QCOMPARE(kept, history.folder());
    QCOMPARE(versions.size(), 1);
    QVERIFY(NoteFiles::read(versions[0].path) == mine);
}

void TestVersions::onlyTheVersionLoadedOfOwnRegularFileIsHeld()
{
    QTemporaryDir folder;
    const QString note = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(note, "loaded\n"));
    const FileVersion loaded = FileVersion::of(note);
    HeldVersion held;
    // Written since it was loaded: another version, not the one to keep.
    QVERIFY(NoteFiles::write(note, "written since\n"));
    QVERIFY(!held.hold(note, loaded));
    QVERIFY(!held.held());
    QVERIFY(held.hold(note, FileVersion::of(note)));
    // Written in place once held: nothing of the version is left to keep.
    QVERIFY(NoteFiles::write(note, "in place\n"));
    QVERIFY(!held.intact());

    const QString fifo = folder.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(!held.hold(fifo, FileVersion::of(fifo)));
    QVERIFY(!held.held());
    if (::geteuid() == 0) {
        // Another user's file, which root may read, is not this user's to keep.
        QVERIFY(::chown(QFile::encodeName(note).constData(), 65534, 65534) == 0);
        QVERIFY(!held.hold(note, FileVersion::of(note)));
    }
}

QTEST_GUILESS_MAIN(TestVersions)
#include "tst_versions.moc"
