// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notefiles.h"
#include "notes/notefilestate.h"
#include "notes/notewatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

// What counts as a change made outside the window, however another program makes
// it, and what does not.
class TestNoteWatch : public QObject
{
    Q_OBJECT

private slots:
    void whatIsAChange_data();
    void whatIsAChange();
    void aFileWrittenWhileReadIsNotTaken_data();
    void aFileWrittenWhileReadIsNotTaken();
};

namespace {

constexpr int Settle = 50;
const QByteArray Ours = "our note\n";
const QByteArray Theirs = "their note, longer\n";

} // namespace

void TestNoteWatch::whatIsAChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("deletes");

    QTest::newRow("written in place") << "write" << false << 1 << 0;
    QTest::newRow("written in two halves") << "halves" << false << 1 << 0;
    QTest::newRow("another file renamed over it") << "rename" << false << 1 << 0;
    QTest::newRow("deleted") << "delete" << false << 0 << 1;
    QTest::newRow("deleted, then made again") << "recreate" << false << 1 << 1;
    QTest::newRow("touched") << "touch" << false << 0 << 0;
    QTest::newRow("copied back unchanged") << "copy-back" << false << 0 << 0;
    QTest::newRow("saved by this window") << "own-save" << false << 0 << 0;
    QTest::newRow("a link's target renamed over") << "rename" << true << 1 << 0;
    QTest::newRow("a link's target deleted") << "delete" << true << 0 << 1;
}

void TestNoteWatch::whatIsAChange()
{
    QFETCH(QString, how);
    QFETCH(bool, throughLink);
    QFETCH(int, changes);
    QFETCH(int, deletes);
    QTemporaryDir folder, elsewhere;
    const QString notes = folder.filePath("Notes.txt");
    // The file another program writes: the note, or the target of the link that is the note.
    const QString file = throughLink ? elsewhere.filePath("Notes.txt") : notes;
    QVERIFY(NoteFiles::write(file, Ours));
    if (throughLink)
        QVERIFY(QFile::link(file, notes));
    NoteFileState state(42);
    state.loaded(FileVersion::of(notes), Ours);
    NoteWatch watch(notes, state, Settle);
    QSignalSpy changed(&watch, &NoteWatch::changed);
    QSignalSpy deleted(&watch, &NoteWatch::deleted);
    watch.start();

    if (how == "write") {
        QVERIFY(NoteFiles::write(file, Theirs));
    } else if (how == "halves") {
        QFile half(file);
        QVERIFY(half.open(QIODevice::WriteOnly));
        QVERIFY(half.write(Theirs.left(5)) == 5 && half.flush());
        QCoreApplication::processEvents();
        QVERIFY(half.write(Theirs.mid(5)) == Theirs.size() - 5 && half.flush());
    } else if (how == "rename") {
        QVERIFY(NoteFiles::replaceByRename(file, Theirs));
    } else if (how == "delete") {
        QVERIFY(QFile::remove(file));
    } else if (how == "recreate") {
        QVERIFY(QFile::remove(file));
        QTRY_COMPARE(deleted.size(), 1);
        QVERIFY(NoteFiles::write(file, Theirs));
    } else if (how == "touch") {
        QVERIFY(::utime(QFile::encodeName(file), nullptr) == 0);
    } else if (how == "copy-back") {
        QVERIFY(NoteFiles::replaceByRename(file, Ours));
    } else if (how == "own-save") {
        QVERIFY(NoteFiles::replaceByRename(file, Theirs));
        ContentHash hash = state.newHash();
        hash.addData(Theirs);
        state.saved(FileVersion::of(notes), hash.result()); // before the window's next event, as a save does
    }
    if (changes + deletes > 0)
        QTRY_COMPARE(changed.size() + deleted.size(), changes + deletes);
    // Nothing more comes, whatever the watcher still reports: each version is told once.
    QTest::qWait(Settle * 6);
    QCOMPARE(changed.size(), changes);
    QCOMPARE(deleted.size(), deletes);
    if (changes > 0) {
        QString problem;
        const std::optional<NoteWatch::Version> read = NoteWatch::read(notes, problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->text(), QString::fromUtf8(Theirs));
        QCOMPARE(read->bytes, Theirs);
    }
}

// A version that changes while it is read (a slow copy, an engine writing in pieces)
// is not taken; read once it holds still, it is whole.
void TestNoteWatch::aFileWrittenWhileReadIsNotTaken_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("grown") << Ours + "more";
    QTest::newRow("rewritten, the same size") << QByteArray("OUR NOTE\n");
    QTest::newRow("replaced") << QByteArray();
}

void TestNoteWatch::aFileWrittenWhileReadIsNotTaken()
{
    QFETCH(QByteArray, written);
    QTemporaryDir folder;
    const QString notes = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(notes, Ours));
    QString problem;
    const auto write = [&] {
        QVERIFY(written.isEmpty() ? NoteFiles::replaceByRename(notes, Theirs) : NoteFiles::write(notes, written));
    };
    QVERIFY(!NoteWatch::read(notes, problem, write));
    QVERIFY(!problem.isEmpty());
    const std::optional<NoteWatch::Version> again = NoteWatch::read(notes, problem);
    QVERIFY(again);
    QCOMPARE(again->bytes, written.isEmpty() ? Theirs : written);
}

QTEST_MAIN(TestNoteWatch)
#include "tst_notewatch.moc"
