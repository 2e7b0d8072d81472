// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/notedocument.h"
#include "draftfiles.h"
#include "drafts/draftformat.h"
#include "drafts/draftjournal.h"
#include "drafts/draftwriter.h"
#include "files/contenthash.h"
#include "notefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <atomic>
#include <memory>
#include <thread>

// The journal of a note's edits, written by its own thread: on disk before a large
// note's copy, never holding up the end of the window, each batch flushed after its
// mark.
class TestDraftJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void largeNotesFirstEditsAreOnDiskBeforeItsCopy();
    void closingDoesNotWaitForADiskThatDoesNotAnswer();
    void eachBatchIsFlushedToTheDiskAfterItsMark();

private:
    QString notesPath() const { return m_program->filePath("Notes.txt"); }
    QString stateFolder() const { return m_state->filePath("quillet"); }
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_state;
};

void TestDraftJournal::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<QTemporaryDir>();
}

void TestDraftJournal::largeNotesFirstEditsAreOnDiskBeforeItsCopy()
{
    // The copy of a large note's file waits at a gate, as a disk slow to take it
    // would keep it: the first edit is on disk meanwhile, over the note file itself.
    const QByteArray note = NoteFiles::ordinaryLines(1024 * 1024, "\r\n");
    QVERIFY(NoteFiles::write(notesPath(), note));
    struct Gate
    {
        QSemaphore open;
        std::atomic<bool> closed{true};
        std::atomic<bool> waiting{false};
    };
    auto gate = std::make_shared<Gate>();
    const auto release = qScopeGuard([gate] { gate->open.release(); });
    DraftWriter::Disk disk = DraftWriter::Disk::system();
    disk.write = [gate, write = disk.write](int fd, const char *data, qint64 size) {
        if (size >= 64 * 1024 && gate->closed.exchange(false)) {
            gate->waiting = true;
            gate->open.acquire();
        }
        return write(fd, data, size);
    };
    const quint64 key = 0x5eed;
    const DraftBase base{std::nullopt, FileVersion::Regular, note.size(), *ContentHash::ofFile(notesPath(), key), key};
    NoteDocument notes;
    notes.setText(QString::fromUtf8(note)); // a load: no edit
    QTextCursor typing(&notes.textDocument());
    const QString own = QDir(stateFolder()).filePath("own.draft");
    auto journal = std::make_unique<DraftJournal>(
        notes, [base] { return base; }, notesPath(), own, std::move(disk));
    journal->restart();
    typing.movePosition(QTextCursor::End);
    typing.insertText(QStringLiteral("typed"));
    const QString shown = notes.textDocument().toRawText();
    QTRY_VERIFY(gate->waiting);
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == shown);

    // Once copied, the draft holds its own copy, and names the version by its digest.
    gate->open.release();
    QTRY_VERIFY(!QFile::exists(own + ".copy") && onlyDraftIn(stateFolder())
                && onlyDraftIn(stateFolder())->madeOver->kind == FileVersion::Regular);
    QCOMPARE(onlyDraftIn(stateFolder())->madeOver->digest, QCryptographicHash::hash(note, QCryptographicHash::Sha256));
    QVERIFY(NoteFiles::write(notesPath(), "replaced elsewhere"));
    QCOMPARE(onlyDraftIn(stateFolder())->raw, shown);
    // The edits after the copy go on over it.
    typing.movePosition(QTextCursor::Start);
    typing.insertText(QStringLiteral("first "));
    QTRY_COMPARE(onlyDraftIn(stateFolder())->raw, notes.textDocument().toRawText());
}

void TestDraftJournal::closingDoesNotWaitForADiskThatDoesNotAnswer()
{
    // The draft folder on a network disk that stops answering: a write blocks until
    // the disk is let go.
    struct Hung
    {
        std::atomic<bool> hangs = false, hanging = false, answered = false;
        QSemaphore letGo;
    };
    auto disk = std::make_shared<Hung>();
    const std::weak_ptr<Hung> inUse = disk;
    DraftWriter::Disk calls = DraftWriter::Disk::system();
    calls.write = [disk, write = calls.write](int fd, const char *data, qint64 size) {
        if (disk->hangs) {
            disk->hanging = true;
            disk->letGo.acquire();
            disk->answered = true;
        }
        return write(fd, data, size);
    };
    NoteDocument notes;
    QTextCursor typing(&notes.textDocument());
    auto journal = std::make_unique<DraftJournal>(
        notes, [] { return DraftBase(); }, notesPath(), QDir(stateFolder()).filePath("hung.draft"), std::move(calls));
    journal->restart();
    typing.insertText("on disk");
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == "on disk");
    disk->hangs = true;
    typing.insertText(" and pending");
    QTRY_VERIFY(disk->hanging);

    // A close that waited for the disk all the same would get its answer after a
    // while, so that the test fails rather than hangs.
    QSemaphore closed;
    std::thread lateAnswer([disk, &closed] {
        if (!closed.tryAcquire(1, 10000))
            disk->letGo.release(1000);
    });
    journal.reset();
    const bool closedWhileHung = !disk->answered;
    closed.release();
    lateAnswer.join();
    QVERIFY(closedWhileHung);
    std::optional<DraftFormat::Draft> draft = onlyDraftIn(stateFolder());
    QVERIFY(draft && draft->raw == "on disk"); // up to its last batch

    // Once the disk answers, the thread left behind writes the rest and ends, and
    // its writer goes with it.
    disk->hangs = false;
    disk->letGo.release(1000);
    disk.reset();
    QTRY_VERIFY(inUse.expired());
    draft = onlyDraftIn(stateFolder());
    QVERIFY(draft);
    QCOMPARE(draft->raw, QStringLiteral("on disk and pending"));
}

void TestDraftJournal::eachBatchIsFlushedToTheDiskAfterItsMark()
{
    // What reaches the disk, in order: each write by its first word, and each flush.
    struct Log
    {
        QMutex mutex;
        QStringList calls;
        void add(const QString &call)
        {
            const QMutexLocker locker(&mutex);
            calls << call;
        }
    };
    auto log = std::make_shared<Log>();
    DraftWriter::Disk calls = DraftWriter::Disk::system();
    calls.write = [log, write = calls.write](int fd, const char *data, qint64 size) {
        log->add(QString::fromLatin1(QByteArray(data, size).split(' ').first()));
        return write(fd, data, size);
    };
    calls.sync = [log, sync = calls.sync](int fd) {
        log->add(QStringLiteral("sync"));
        return sync(fd);
    };
    NoteDocument notes;
    QTextCursor typing(&notes.textDocument());
    auto journal = std::make_unique<DraftJournal>(
        notes, [] { return DraftBase(); }, notesPath(), QDir(stateFolder()).filePath("own.draft"), std::move(calls));
    journal->restart();
    for (const QString &typed : {QStringLiteral("one"), QStringLiteral(" two")}) {
        typing.insertText(typed);
        QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == notes.textDocument().toRawText());
    }
    journal.reset();
    const QMutexLocker locker(&log->mutex);
    const QStringList &seen = log->calls;
    QCOMPARE(seen.count("mark"), 2);
    for (qsizetype at = 0; at < seen.size(); ++at)
        if (seen[at] == "mark")
            QVERIFY2(at + 1 < seen.size() && seen[at + 1] == "sync", qPrintable(seen.join(' ')));
}

QTEST_MAIN(TestDraftJournal)
#include "tst_draftjournal.moc"
