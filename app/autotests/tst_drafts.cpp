// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "draftbuilder.h"
#include "draftfiles.h"
#include "drafts/draftformat.h"
#include "drafts/draftjournal.h"
#include "drafts/draftstore.h"
#include "drafts/draftwriter.h"
#include "files/contenthash.h"
#include "filesizelimit.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/notefilestate.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <sys/stat.h>

#include <atomic>
#include <thread>

// Unsaved text kept as a draft while Quillet runs and offered back at the next start.
class TestDrafts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();

    void restoredOrDiscardedAtTheNextStart_data();
    void restoredOrDiscardedAtTheNextStart();
    void draftOfTheSameTextGoesWithoutAWord();
    void largeNoteKeepsAJournalOfItsEdits();
    void editsAreKeptAtAboutTheirOwnSize_data();
    void editsAreKeptAtAboutTheirOwnSize();
    void twoWindowsKeepTheirOwnDrafts();
    void largeNoteWhoseFileCannotStandForItsText_data();
    void largeNoteWhoseFileCannotStandForItsText();
    void draftThatCannotBeWrittenStopsNothing_data();
    void draftThatCannotBeWrittenStopsNothing();
    void draftRecoversFromAFullDisk();
    void editsReachTheDiskWhileTheWindowIsBusy();
    void restoredTextIsSavedOnlyOverItsOwnNote_data();
    void restoredTextIsSavedOnlyOverItsOwnNote();
    void overlappingRunsAreOfferedTogetherOnce();
    void supersededDraftsGoWithTheirSuccessor();
    void draftOfAnotherUserIsNeverOffered();
    void textSetAsideByLoadTheirsIsOfferedOnce_data();
    void textSetAsideByLoadTheirsIsOfferedOnce();
    void draftThatCannotBeRemovedIsNotOfferedAgain_data();
    void draftThatCannotBeRemovedIsNotOfferedAgain();
    void restoredDraftStaysWhileTheWindowsOwnCannotBeWritten();

private:
    QString notesPath() const { return m_program->filePath("Notes.txt"); }
    QString stateFolder() const { return m_state->filePath("quillet"); }
    QStringList drafts() const { return QDir(stateFolder()).entryList({"*.draft"}, QDir::Files); }
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_state;
};

namespace {

void typeAt(MainWindow &window, QTextCursor::MoveOperation where, const QString &text)
{
    QTextCursor cursor = window.noteEdit().textCursor();
    cursor.movePosition(where);
    window.noteEdit().setTextCursor(cursor);
    QTest::keyClicks(&window.noteEdit(), text);
}

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The draft files in `folder` as they are at this instant: what a window killed now
// would leave behind.
QMap<QString, QByteArray> draftFilesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList({"*.draft"}, QDir::Files))
        files.insert(name, NoteFiles::read(QDir(folder).filePath(name)));
    return files;
}

// Puts `files` in place of the drafts in `folder`, as a killed window left them.
bool leaveAsKilled(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (const QString &name : QDir(folder).entryList({"*.draft"}, QDir::Files))
        if (!QFile::remove(QDir(folder).filePath(name)))
            return false;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        if (!NoteFiles::write(QDir(folder).filePath(file.key()), file.value()))
            return false;
    return true;
}

// How many drafts in `folder` hold exactly `raw`.
int draftsHolding(const QString &folder, const QString &raw)
{
    int holding = 0;
    for (const QByteArray &bytes : draftFilesIn(folder)) {
        QBuffer buffer;
        buffer.setData(bytes);
        const std::optional<DraftFormat::Draft> draft
            = buffer.open(QIODevice::ReadOnly) ? DraftFormat::read(buffer) : std::nullopt;
        holding += draft && draft->raw == raw ? 1 : 0;
    }
    return holding;
}

} // namespace

void TestDrafts::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<QTemporaryDir>();
}

using RestoreAnswer = UserMessages::RestoreAnswer;

void TestDrafts::restoredOrDiscardedAtTheNextStart_data()
{
    QTest::addColumn<RestoreAnswer>("answer");
    QTest::newRow("restored") << RestoreAnswer::Restore;
    QTest::newRow("discarded") << RestoreAnswer::Discard;
    // The program told to end while the question is open (a logout).
    QTest::newRow("unanswered") << RestoreAnswer::Unanswered;
}

void TestDrafts::restoredOrDiscardedAtTheNextStart()
{
    QFETCH(RestoreAnswer, answer);
    const bool restore = answer == RestoreAnswer::Restore;
    QVERIFY(NoteFiles::write(notesPath(), "one\r\ntwo\r\n"));
    {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, "three");
        QTest::mouseClick(&first.window.clearButton(), Qt::LeftButton); // an edit like any other
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_Z, Qt::ControlModifier);
        typeAt(first.window, QTextCursor::Start, "zero ");
        QCOMPARE(first.window.note().text(), QStringLiteral("zero one\r\ntwo\r\nthree"));
        // Closed without a save and without a question.
        QCOMPARE(first.test.messages->questions, QStringList());
    }
    // The draft, like its folder, is the user's alone.
    QCOMPARE(drafts().size(), 1);
    QCOMPARE(modeOf(stateFolder()), 0700);
    QCOMPARE(modeOf(QDir(stateFolder()).filePath(drafts()[0])), 0600);

    auto second = std::make_unique<LoadedWindow>(m_program->path(), stateFolder());
    second->test.messages->restore = answer;
    QVERIFY(second->waitForNote());
    QCOMPARE(second->test.messages->questions.size(), 1);
    QCOMPARE(second->test.messages->awayFromTheWindow, 0);
    const QString question = second->test.messages->questions[0];
    QVERIFY2(question.contains("not saved") && question.contains(notesPath()), qPrintable(question));
    QCOMPARE(second->window.note().text(),
             restore ? QStringLiteral("zero one\r\ntwo\r\nthree") : QStringLiteral("one\r\ntwo\r\n"));
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("one\r\ntwo\r\n")); // restored, not saved

    if (restore) {
        // The restored text is unsaved like any other: a save writes it and ends the draft.
        QTest::mouseClick(&second->window.saveButton(), Qt::LeftButton);
        QCOMPARE(second->test.messages->questions.size(), 1);
        QCOMPARE(NoteFiles::read(notesPath()), QByteArray("zero one\r\ntwo\r\nthree"));
        // Undo takes back the restore itself.
        QTest::keyClick(&second->window.noteEdit(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(second->window.note().text(), QStringLiteral("one\r\ntwo\r\n"));
        QTest::keyClick(&second->window.noteEdit(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    }
    // The old draft is gone, unless the question went unanswered; a window keeps one
    // of its own only once it has edits.
    QTRY_COMPARE(drafts().size(), answer == RestoreAnswer::Discard ? 0 : 1);
    second.reset();
    LoadedWindow third(m_program->path(), stateFolder());
    QVERIFY(third.waitForNote());
    if (answer == RestoreAnswer::Unanswered) {
        QCOMPARE(third.test.messages->questions.size(), 1);
        QCOMPARE(third.window.note().text(), QStringLiteral("zero one\r\ntwo\r\nthree"));
    } else {
        QCOMPARE(third.test.messages->questions, QStringList());
    }
}

void TestDrafts::draftOfTheSameTextGoesWithoutAWord()
{
    QVERIFY(NoteFiles::write(notesPath(), "same"));
    {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, "xy");
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_Backspace);
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_Backspace);
    }
    QCOMPARE(drafts().size(), 1);
    LoadedWindow second(m_program->path(), stateFolder());
    QVERIFY(second.waitForNote());
    QCOMPARE(second.test.messages->questions, QStringList());
    QCOMPARE(drafts(), QStringList());
}

void TestDrafts::largeNoteKeepsAJournalOfItsEdits()
{
    // Past the size written whole, so every edit goes to the journal.
    const QByteArray note = NoteFiles::ordinaryLines(1024 * 1024, "\r\n");
    QVERIFY(NoteFiles::write(notesPath(), note));
    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    MainWindow &window = loaded.window;

    typeAt(window, QTextCursor::End, "at the end");
    QTest::keyClick(&window.noteEdit(), Qt::Key_Return);
    typeAt(window, QTextCursor::Start, "first ");
    QTextCursor middle(window.noteEdit().document());
    middle.setPosition(500000);
    middle.setPosition(500300, QTextCursor::KeepAnchor);
    middle.insertText(QStringLiteral("a pasted\nblock with a \U0001F36E and a\u2028line separator"));
    middle.setPosition(1000);
    middle.setPosition(120000, QTextCursor::KeepAnchor);
    middle.removeSelectedText();
    QTest::keyClick(&window.noteEdit(), Qt::Key_Z, Qt::ControlModifier); // the removal comes back

    // Within about a second the draft on disk reads as the text on screen.
    const QString shown = window.noteEdit().document()->toRawText();
    QTRY_VERIFY_WITH_TIMEOUT(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == shown, 3000);
    QCOMPARE(onlyDraftIn(stateFolder())->lineBreak, QStringLiteral("\r\n"));
    // A journal of edits over one copy of the note: the whole text written even once
    // would take twice the note's size (it is kept as UTF-16).
    const qint64 draftSize = QFileInfo(QDir(stateFolder()).filePath(drafts()[0])).size();
    QVERIFY2(draftSize < 2 * note.size(), qPrintable(QString::number(draftSize)));

    // The note then changes on disk: the draft still holds its own copy.
    QVERIFY(NoteFiles::write(notesPath(), "replaced elsewhere"));
    QCOMPARE(onlyDraftIn(stateFolder())->raw, shown);
}

void TestDrafts::editsAreKeptAtAboutTheirOwnSize_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a megabyte of lines") << QString::fromUtf8(NoteFiles::ordinaryLines(1024 * 1024));
    QTest::newRow("accents and an emoji") << QStringLiteral("caf\u00e9 \U0001F36E \u00fcber\u2028line").repeated(20000);
    // Kept as UTF-16, which holds it as it is.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("after it");
}

void TestDrafts::editsAreKeptAtAboutTheirOwnSize()
{
    QFETCH(QString, pasted);
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    typeAt(loaded.window, QTextCursor::End, " typed"); // the draft starts with the whole text
    QTRY_VERIFY(onlyDraftIn(stateFolder()));
    loaded.window.noteEdit().insertPlainText(pasted);
    const QString shown = loaded.window.noteEdit().document()->toRawText();
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == shown);
    const qint64 draftSize = QFileInfo(QDir(stateFolder()).filePath(drafts()[0])).size();
    const qint64 utf8Size = DraftFormat::utf8Size(pasted);
    QVERIFY2(draftSize < utf8Size * 5 / 4 + 1024, qPrintable(QStringLiteral("%1 for %2").arg(draftSize).arg(utf8Size)));
}

void TestDrafts::twoWindowsKeepTheirOwnDrafts()
{
    QVERIFY(NoteFiles::write(notesPath(), "shared"));
    auto first = std::make_unique<LoadedWindow>(m_program->path(), stateFolder());
    auto second = std::make_unique<LoadedWindow>(m_program->path(), stateFolder());
    QVERIFY(first->waitForNote());
    QVERIFY(second->waitForNote());
    typeAt(first->window, QTextCursor::End, " by the first");
    typeAt(second->window, QTextCursor::End, " by the second");
    first.reset();

    // The second still runs: only the first's draft is offered; restored and saved.
    {
        LoadedWindow third(m_program->path(), stateFolder());
        QVERIFY(third.waitForNote());
        QCOMPARE(third.test.messages->questions.size(), 1);
        QCOMPARE(third.window.note().text(), QStringLiteral("shared by the first"));
        QTest::mouseClick(&third.window.saveButton(), Qt::LeftButton);
    }
    second.reset();
    LoadedWindow fourth(m_program->path(), stateFolder());
    QVERIFY(fourth.waitForNote());
    QCOMPARE(fourth.test.messages->questions.size(), 1);
    QCOMPARE(fourth.window.note().text(), QStringLiteral("shared by the second"));
}

void TestDrafts::draftThatCannotBeWrittenStopsNothing_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("no state folder can be made") << false;
    QTest::newRow("the disk is full for the draft") << true;
}

void TestDrafts::draftThatCannotBeWrittenStopsNothing()
{
    QFETCH(bool, diskFull);
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    // A file where the state folder should be: no one, root included, can make it.
    QVERIFY(NoteFiles::write(m_state->filePath("blocked"), "not a folder"));
    const QString state = diskFull ? stateFolder() : m_state->filePath("blocked/quillet");
    const QString typed = QString(3000, u'x'); // the note fits under the limit, its draft does not
    std::optional<FileSizeLimit> limit;
    if (diskFull)
        limit.emplace(4096);

    LoadedWindow loaded(m_program->path(), state);
    QVERIFY(loaded.waitForNote());
    typeAt(loaded.window, QTextCursor::End, typed);
    QTest::qWait(DraftJournal::FlushDelay * 2); // the batches the draft cannot take come and go
    QCOMPARE(loaded.window.note().text(), "note" + typed);
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), "note" + typed.toLatin1());
    QCOMPARE(NoteFiles::read(m_state->filePath("blocked")), QByteArray("not a folder"));
}

void TestDrafts::largeNoteWhoseFileCannotStandForItsText_data()
{
    // Reading the note file drops a leading byte-order mark, and the text area
    // cannot tell a leading NUL from the end of the text, so the draft starts with
    // the whole text instead of a copy of the file.
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("a NUL") << QByteArray("\0", 1);
    QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
}

void TestDrafts::largeNoteWhoseFileCannotStandForItsText()
{
    QFETCH(QByteArray, start);
    QVERIFY(NoteFiles::write(notesPath(), start + NoteFiles::ordinaryLines(DraftJournal::WholeTextLimit + 1000)));
    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    typeAt(loaded.window, QTextCursor::End, "typed");
    typeAt(loaded.window, QTextCursor::Start, "first");
    const QString shown = loaded.window.noteEdit().document()->toRawText();
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == shown);
}

void TestDrafts::draftRecoversFromAFullDisk()
{
    // A large note, so that the draft is a journal of edits over a copy of the file.
    const QByteArray note = NoteFiles::ordinaryLines(1024 * 1024);
    QVERIFY(NoteFiles::write(notesPath(), note));
    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    typeAt(loaded.window, QTextCursor::End, "a");
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw.endsWith(u'a'));
    {
        // The disk fills up: the batch with the paste cannot be written.
        const QString draft = QDir(stateFolder()).filePath(drafts()[0]);
        FileSizeLimit limit(QFileInfo(draft).size() + 1000);
        loaded.window.noteEdit().insertPlainText(QString(100000, u'p'));
        const qint64 before = QFileInfo(draft).size();
        QTest::qWait(DraftJournal::FlushDelay * 3); // its batch is tried and fails
        QCOMPARE(QFileInfo(draft).size(), before);
    }
    // Space again: the next batches bring the draft back to the text on screen.
    typeAt(loaded.window, QTextCursor::End, "b");
    const QString shown = loaded.window.noteEdit().document()->toRawText();
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == shown);
}

void TestDrafts::editsReachTheDiskWhileTheWindowIsBusy()
{
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    typeAt(loaded.window, QTextCursor::End, " typed");
    // The window's thread is then busy for a second (a paste of megabytes, a long
    // save) and handles no event: the draft is written all the same.
    QThread::msleep(1000);
    const std::optional<DraftFormat::Draft> draft = onlyDraftIn(stateFolder());
    QVERIFY(draft);
    QCOMPARE(draft->raw, QStringLiteral("note typed"));
}

void TestDrafts::restoredTextIsSavedOnlyOverItsOwnNote_data()
{
    QTest::addColumn<bool>("changedWhileDown");
    QTest::addColumn<bool>("large"); // the draft's text over a copy of the note file
    QTest::newRow("note unchanged") << false << false;
    QTest::newRow("note changed while Quillet was down") << true << false;
    QTest::newRow("large note changed while Quillet was down") << true << true;
}

void TestDrafts::restoredTextIsSavedOnlyOverItsOwnNote()
{
    QFETCH(bool, changedWhileDown);
    QFETCH(bool, large);
    const QByteArray note = large ? NoteFiles::ordinaryLines(DraftJournal::WholeTextLimit * 2) : QByteArray("note");
    QVERIFY(NoteFiles::write(notesPath(), note));
    {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, " unsaved");
    }
    // Recorded so that another run of the program can tell it: by its bytes' digest.
    const std::optional<DraftFormat::Draft> draft = onlyDraftIn(stateFolder());
    QVERIFY(draft && draft->madeOver);
    QCOMPARE(draft->madeOver->digest, QCryptographicHash::hash(note, QCryptographicHash::Sha256));
    if (changedWhileDown)
        QVERIFY(NoteFiles::write(notesPath(), note + " from elsewhere"));
    const QByteArray onDisk = NoteFiles::read(notesPath());

    auto second = std::make_unique<LoadedWindow>(m_program->path(), stateFolder());
    QVERIFY(second->waitForNote());
    QCOMPARE(second->window.note().text(), note + " unsaved");
    QTest::mouseClick(&second->window.saveButton(), Qt::LeftButton);
    const QStringList questions = second->test.messages->questions;
    QCOMPARE(questions.size(), changedWhileDown ? 2 : 1);
    QCOMPARE(NoteFiles::read(notesPath()), changedWhileDown ? onDisk : note + " unsaved");

    // Killed again unsaved (the draft stays as a crash leaves it), the next start
    // still judges against the note the text was first made over.
    if (!changedWhileDown)
        return;
    typeAt(second->window, QTextCursor::End, "!");
    QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw.endsWith(u'!'));
    second.reset();
    LoadedWindow third(m_program->path(), stateFolder());
    QVERIFY(third.waitForNote());
    QCOMPARE(third.window.note().text(), note + " unsaved!");
    QTest::mouseClick(&third.window.saveButton(), Qt::LeftButton);
    QCOMPARE(third.test.messages->questions.size(), 2);
    QCOMPARE(NoteFiles::read(notesPath()), onDisk);
}

void TestDrafts::overlappingRunsAreOfferedTogetherOnce()
{
    QVERIFY(NoteFiles::write(notesPath(), "shared"));
    {
        LoadedWindow first(m_program->path(), stateFolder());
        LoadedWindow second(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        QVERIFY(second.waitForNote());
        typeAt(first.window, QTextCursor::End, " by the first");
        QTest::qWait(20); // the second's last edit is the newer
        typeAt(second.window, QTextCursor::End, " by the second");
    }
    QCOMPARE(drafts().size(), 2);
    {
        LoadedWindow third(m_program->path(), stateFolder());
        QVERIFY(third.waitForNote());
        QCOMPARE(third.test.messages->questions.size(), 1);
        QVERIFY2(third.test.messages->questions[0].contains("2 windows"),
                 qPrintable(third.test.messages->questions[0]));
        const QStringList lines = third.window.note().text().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("shared by the second"));
        QVERIFY2(lines[1].contains("another window"), qPrintable(lines[1]));
        QCOMPARE(lines[2], QStringLiteral("shared by the first"));
        QTest::mouseClick(&third.window.saveButton(), Qt::LeftButton);
    }
    LoadedWindow fourth(m_program->path(), stateFolder());
    QVERIFY(fourth.waitForNote());
    QCOMPARE(fourth.test.messages->questions, QStringList());
    QCOMPARE(drafts(), QStringList());
}

void TestDrafts::supersededDraftsGoWithTheirSuccessor()
{
    // Three runs one after another: the second restored the first's text and was
    // killed before it could remove that draft; the third did the same with the
    // second's. Only the third's text is offered, and all three go with the answer.
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    QVERIFY(QDir().mkpath(stateFolder()));
    const DraftStore store(stateFolder(), notesPath());
    const QString first = store.newDraftPath(), second = store.newDraftPath(), third = store.newDraftPath();
    const auto name = [](const QString &path) { return QFileInfo(path).fileName(); };
    DraftBuilder oldest(notesPath());
    oldest.add(DraftFormat::textRecord(u"the first's text"));
    oldest.mark(3000, "the first's text"); // an older run whose clock was ahead
    QVERIFY(oldest.writeTo(first));
    DraftBuilder middle(notesPath(), {name(first)});
    middle.add(DraftFormat::textRecord(u"the second's text"));
    middle.mark(2000, "the second's text");
    QVERIFY(middle.writeTo(second));
    DraftBuilder newest(notesPath(), {name(second)});
    newest.add(DraftFormat::textRecord(u"the third's text"));
    newest.mark(1000, "the third's text");
    QVERIFY(newest.writeTo(third));

    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.test.messages->questions.size(), 1);
    QVERIFY2(!loaded.test.messages->questions[0].contains("windows"), qPrintable(loaded.test.messages->questions[0]));
    QCOMPARE(loaded.window.note().text(), QStringLiteral("the third's text"));
    // Only this window's own draft is left, naming all three as taken over.
    QTRY_COMPARE(drafts().size(), 1);
    const std::optional<DraftFormat::Draft> own = onlyDraftIn(stateFolder());
    QVERIFY(own);
    QCOMPARE(QSet<QString>(own->supersedes.cbegin(), own->supersedes.cend()),
             QSet<QString>({name(first), name(second), name(third)}));
}

void TestDrafts::draftOfAnotherUserIsNeverOffered()
{
    // Another user's file among the user's drafts (the folder was once open to
    // others) is not the user's unsaved text, however well it is made.
    if (geteuid() != 0)
        QSKIP("only root can give a draft to another user");
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    QVERIFY(QDir().mkpath(stateFolder()));
    const DraftStore store(stateFolder(), notesPath());
    const QString planted = store.newDraftPath(), own = store.newDraftPath();
    DraftBuilder theirs(notesPath());
    theirs.add(DraftFormat::textRecord(u"planted text"));
    theirs.mark(2000, "planted text");
    QVERIFY(theirs.writeTo(planted));
    QCOMPARE(::chown(QFile::encodeName(planted).constData(), ActingAsNobody::Nobody, gid_t(-1)), 0);
    DraftBuilder mine(notesPath());
    mine.add(DraftFormat::textRecord(u"my text"));
    mine.mark(1000, "my text");
    QVERIFY(mine.writeTo(own));

    LoadedWindow loaded(m_program->path(), stateFolder());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.test.messages->questions.size(), 1);
    QCOMPARE(loaded.window.note().text(), QStringLiteral("my text"));
    QCOMPARE(NoteFiles::read(planted), theirs.file);
}

void TestDrafts::textSetAsideByLoadTheirsIsOfferedOnce_data()
{
    // When the window that answered Load Theirs was killed.
    QTest::addColumn<QString>("killed");
    QTest::newRow("before its own draft followed") << "at once";
    QTest::newRow("once its own draft followed") << "settled";
    QTest::newRow("after edits of their version") << "edited";
}

void TestDrafts::textSetAsideByLoadTheirsIsOfferedOnce()
{
    QFETCH(QString, killed);
    const QString typed = QStringLiteral("ours typed");
    QVERIFY(NoteFiles::write(notesPath(), "ours"));
    QMap<QString, QByteArray> left; // what the killed window leaves
    {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, " typed");
        QTRY_VERIFY(onlyDraftIn(stateFolder()) && onlyDraftIn(stateFolder())->raw == typed);
        const QMap<QString, QByteArray> beforeLoad = draftFilesIn(stateFolder());
        QVERIFY(NoteFiles::write(notesPath(), "theirs"));
        first.test.messages->replace = UserMessages::ReplaceAnswer::LoadTheirs;
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(first.window.note().text(), QStringLiteral("theirs"));
        if (killed == "edited") {
            typeAt(first.window, QTextCursor::End, " edited");
            QTRY_COMPARE(draftsHolding(stateFolder(), QStringLiteral("theirs edited")), 1);
        } else {
            QTRY_COMPARE(draftsHolding(stateFolder(), typed), 1); // only the text set aside
        }
        left = draftFilesIn(stateFolder());
        if (killed == "at once")
            left.insert(beforeLoad); // the window's own draft as it was before Load Theirs
    }
    QVERIFY(leaveAsKilled(stateFolder(), left));

    {
        LoadedWindow second(m_program->path(), stateFolder());
        second.test.messages->replace = UserMessages::ReplaceAnswer::Replace;
        QVERIFY(second.waitForNote());
        QCOMPARE(second.test.messages->questions.size(), 1);
        // Said as what it is: one window's text, set aside by Load Theirs.
        const QString question = second.test.messages->questions[0];
        QVERIFY2(question.contains("Load Theirs") && !question.contains("windows"), qPrintable(question));
        const QString restored = second.window.note().text();
        if (killed == "edited") {
            const QStringList lines = restored.split('\n');
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[0], QStringLiteral("theirs edited"));
            QVERIFY2(lines[1].contains("Load Theirs") && !lines[1].contains("window"), qPrintable(lines[1]));
            QCOMPARE(lines[2], typed);
        } else {
            QCOMPARE(restored, typed); // once
        }
        // Edits of their version were made over the note as it is, and save without a
        // question; a text set aside was made over a version gone since, and asks.
        QTest::keyClick(&second.window.noteEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(second.test.messages->questions.size(), killed == "edited" ? 1 : 2);
        QCOMPARE(NoteFiles::read(notesPath()), restored.toUtf8());
    }
    LoadedWindow third(m_program->path(), stateFolder());
    QVERIFY(third.waitForNote());
    QCOMPARE(third.test.messages->questions, QStringList());
}

void TestDrafts::draftThatCannotBeRemovedIsNotOfferedAgain_data()
{
    // What leaves a draft to remove once the folder of drafts may no longer be written.
    QTest::addColumn<QString>("how");
    QTest::newRow("discarded") << "discarded";
    QTest::newRow("restored, edited and saved") << "restored";
    QTest::newRow("set aside by Load Theirs, then saved") << "set aside";
}

void TestDrafts::draftThatCannotBeRemovedIsNotOfferedAgain()
{
    QFETCH(QString, how);
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    QVERIFY(QDir().mkpath(stateFolder()));
    for (const QString &path : {m_program->path(), notesPath(), stateFolder()})
        QVERIFY(chown(QFile::encodeName(path), ActingAsNobody::actingUser(), gid_t(-1)) == 0);
    QVERIFY(QFile::setPermissions(m_state->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    const auto readOnly = [this](bool on) {
        return QFile::setPermissions(stateFolder(), QFile::ReadOwner | QFile::ExeOwner
                                                        | (on ? QFile::Permissions() : QFile::WriteOwner));
    };
    ActingAsNobody nobody;
    if (how == "set aside") {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, " mine");
        QTRY_COMPARE(draftsHolding(stateFolder(), QStringLiteral("note mine")), 1);
        QVERIFY(NoteFiles::write(notesPath(), "theirs"));
        first.test.messages->replace = UserMessages::ReplaceAnswer::LoadTheirs;
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(readOnly(true));
        typeAt(first.window, QTextCursor::End, " edited");
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(NoteFiles::read(notesPath()), QByteArray("theirs edited"));
    } else {
        {
            LoadedWindow first(m_program->path(), stateFolder()); // ends unsaved
            QVERIFY(first.waitForNote());
            typeAt(first.window, QTextCursor::End, " unsaved");
        }
        QVERIFY(readOnly(true));
        LoadedWindow second(m_program->path(), stateFolder());
        second.test.messages->restore = how == "discarded" ? RestoreAnswer::Discard : RestoreAnswer::Restore;
        QVERIFY(second.waitForNote());
        QCOMPARE(second.test.messages->questions.size(), 1);
        if (how == "restored") {
            typeAt(second.window, QTextCursor::End, " and edited");
            QTest::keyClick(&second.window.noteEdit(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(NoteFiles::read(notesPath()), QByteArray("note unsaved and edited"));
        }
    }
    LoadedWindow next(m_program->path(), stateFolder());
    QVERIFY(next.waitForNote());
    QCOMPARE(next.test.messages->questions, QStringList());
    QVERIFY(readOnly(false));
}

void TestDrafts::restoredDraftStaysWhileTheWindowsOwnCannotBeWritten()
{
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    const QString typed(6000, u'x'); // a draft of it, as UTF-8, is past the limit below
    {
        LoadedWindow first(m_program->path(), stateFolder()); // ends unsaved
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, typed);
    }
    {
        // The disk is full: the restored text is in no draft of the window's own.
        FileSizeLimit limit(4096);
        LoadedWindow second(m_program->path(), stateFolder());
        QVERIFY(second.waitForNote());
        QCOMPARE(second.window.note().text(), "note" + typed);
        QTest::qWait(DraftJournal::FlushDelay * 2);
    }
    LoadedWindow third(m_program->path(), stateFolder());
    QVERIFY(third.waitForNote());
    QCOMPARE(third.test.messages->questions.size(), 1);
    QCOMPARE(third.window.note().text(), "note" + typed);
}

QTEST_MAIN(TestDrafts)
#include "tst_drafts.moc"
