// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "filesizelimit.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/draftformat.h"
#include "notes/draftjournal.h"
#include "platform/commandbutton.h"
#include "platform/textbox.h"
#include "platform/toolkitfont.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>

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
    void twoWindowsKeepTheirOwnDrafts();
    void draftThatCannotBeWrittenStopsNothing_data();
    void draftThatCannotBeWrittenStopsNothing();
    void cutAnywhereReadsAsTheLastCompleteBatch();
    void rawTextIsTheEditors();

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
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The draft as a later start would read it, from the only draft file in `folder`.
std::optional<DraftFormat::Draft> onlyDraftIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({"*.draft"}, QDir::Files);
    if (names.size() != 1)
        return std::nullopt;
    QFile file(QDir(folder).filePath(names[0]));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DraftFormat::read(file);
}

} // namespace

void TestDrafts::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<QTemporaryDir>();
}

void TestDrafts::restoredOrDiscardedAtTheNextStart_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("discarded") << false;
}

void TestDrafts::restoredOrDiscardedAtTheNextStart()
{
    QFETCH(bool, restore);
    QVERIFY(NoteFiles::write(notesPath(), "one\r\ntwo\r\n"));
    {
        LoadedWindow first(m_program->path(), stateFolder());
        QVERIFY(first.waitForNote());
        typeAt(first.window, QTextCursor::End, "three");
        QTest::mouseClick(&first.window.clearButton(), Qt::LeftButton); // an edit like any other
        QTest::keyClick(&first.window.noteEdit(), Qt::Key_Z, Qt::ControlModifier);
        typeAt(first.window, QTextCursor::Start, "zero ");
        QCOMPARE(first.window.noteEdit().text(), QStringLiteral("zero one\r\ntwo\r\nthree"));
        // Closed without a save and without a question.
        QCOMPARE(first.test.messages->questions, QStringList());
    }
    // The draft, like its folder, is the user's alone.
    QCOMPARE(drafts().size(), 1);
    QCOMPARE(modeOf(stateFolder()), 0700);
    QCOMPARE(modeOf(QDir(stateFolder()).filePath(drafts()[0])), 0600);

    LoadedWindow second(m_program->path(), stateFolder());
    second.test.messages->restore = restore;
    QVERIFY(second.waitForNote());
    QCOMPARE(second.test.messages->questions.size(), 1);
    const QString question = second.test.messages->questions[0];
    QVERIFY2(question.contains("not saved") && question.contains(notesPath()), qPrintable(question));
    QCOMPARE(second.window.noteEdit().text(),
             restore ? QStringLiteral("zero one\r\ntwo\r\nthree") : QStringLiteral("one\r\ntwo\r\n"));
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("one\r\ntwo\r\n")); // restored, not saved

    if (restore) {
        // The restored text is unsaved like any other: a save writes it and ends the draft.
        QTest::mouseClick(&second.window.saveButton(), Qt::LeftButton);
        QCOMPARE(NoteFiles::read(notesPath()), QByteArray("zero one\r\ntwo\r\nthree"));
        // Undo takes back the restore itself.
        QTest::keyClick(&second.window.noteEdit(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(second.window.noteEdit().text(), QStringLiteral("one\r\ntwo\r\n"));
        QTest::keyClick(&second.window.noteEdit(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    }
    // The old draft is gone; a window keeps one of its own only once it has edits.
    QTRY_COMPARE(drafts().size(), restore ? 1 : 0);
    LoadedWindow third(m_program->path(), stateFolder());
    QVERIFY(third.waitForNote());
    QCOMPARE(third.test.messages->questions, QStringList());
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
        QCOMPARE(third.window.noteEdit().text(), QStringLiteral("shared by the first"));
        QTest::mouseClick(&third.window.saveButton(), Qt::LeftButton);
    }
    second.reset();
    LoadedWindow fourth(m_program->path(), stateFolder());
    QVERIFY(fourth.waitForNote());
    QCOMPARE(fourth.test.messages->questions.size(), 1);
    QCOMPARE(fourth.window.noteEdit().text(), QStringLiteral("shared by the second"));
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
    QCOMPARE(loaded.window.noteEdit().text(), "note" + typed);
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), "note" + typed.toLatin1());
    QCOMPARE(NoteFiles::read(m_state->filePath("blocked")), QByteArray("not a folder"));
}

void TestDrafts::cutAnywhereReadsAsTheLastCompleteBatch()
{
    const QString path = QStringLiteral("/home/someone/Notes.txt");
    const QByteArray base = "one\r\ntwo";
    QByteArray file = DraftFormat::header(path);
    QList<std::pair<qsizetype, QString>> marks; // where each batch ends, and its text
    file += DraftFormat::baseRecordStart(base.size()) + base + '\n';
    file += DraftFormat::editRecord(3, 0, u"!") + DraftFormat::markRecord(1000, 8, "\r\n");
    marks.append({file.size(), QStringLiteral("one!\u2029two")});
    file += DraftFormat::editRecord(0, 3, u"ONE") + DraftFormat::editRecord(8, 0, u"\u2029\U0001F36E")
          + DraftFormat::markRecord(2000, 11, "\r\n");
    marks.append({file.size(), QStringLiteral("ONE!\u2029two\u2029\U0001F36E")});
    file += DraftFormat::textRecord(u"all new") + DraftFormat::markRecord(3000, 7, "\n");
    marks.append({file.size(), QStringLiteral("all new")});

    for (qsizetype cut = 0; cut <= file.size(); ++cut) {
        QByteArray part = file.left(cut);
        QBuffer buffer(&part);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const std::optional<DraftFormat::Draft> draft = DraftFormat::read(buffer);
        std::optional<QString> expected;
        for (const auto &[end, text] : marks)
            if (cut >= end)
                expected = text;
        QCOMPARE(draft.has_value(), expected.has_value());
        if (draft) {
            QCOMPARE(draft->raw, *expected);
            QCOMPARE(draft->notesPath, path);
        }
    }

    // Edits that do not add up to the marked length are not taken for the text.
    QByteArray wrong = DraftFormat::header(path) + DraftFormat::textRecord(u"abc") + DraftFormat::markRecord(1, 3, "\n")
                     + DraftFormat::editRecord(0, 1, u"") + DraftFormat::markRecord(2, 3, "\n");
    QBuffer buffer(&wrong);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(DraftFormat::read(buffer)->raw, QStringLiteral("abc"));
}

void TestDrafts::rawTextIsTheEditors()
{
    // Every character the editor takes as a line break, and some it does not.
    const QString text = QStringLiteral("a\r\nb\rc\nd\u2029e\uFDD0f\uFDD1g\u2028h\u00A0i\r\r\n\n\t\U0001F36E");
    TextBox box;
    box.setText(text);
    QCOMPARE(DraftFormat::rawFromPlainText(text), box.document()->toRawText());
}

QTEST_MAIN(TestDrafts)
#include "tst_drafts.moc"
