// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "document/textintake.h"
#include "drafts/draftformat.h"
#include "drafts/draftjournal.h"
#include "find/ui/finddialog.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

// A note that goes into the window in pieces, between the window's events (a large
// one does; here a small one is made to, one piece at a time): nothing of it is
// saved or kept as a draft before it is all in, and Find waits for it.
class TestLoadInPieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();
    void nothingIsWrittenWhileTheNoteLoads_data();
    void nothingIsWrittenWhileTheNoteLoads();
    void findWaitsForTheWholeNote();
    void aDraftRestoredInPiecesIsTheWholeText();
    void aRestoreCutShortLeavesTheWholeDraft_data();
    void aRestoreCutShortLeavesTheWholeDraft();

private:
    // A window whose note goes in one piece at a time, seen while it is still loading.
    std::unique_ptr<LoadedWindow> loadingWindow();
    QStringList filesBesideTheNote() const { return QDir(m_program->path()).entryList(QDir::Files | QDir::Hidden); }
    QStringList drafts() const { return QDir(m_state->filePath("quillet")).entryList(QDir::Files | QDir::Hidden); }
    // Leaves a draft of the note with "typed " at its start, as a window that ended unsaved.
    bool leaveTypedDraft();

    std::unique_ptr<QTemporaryDir> m_program, m_state;
    QByteArray m_note;
};

void TestLoadInPieces::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<QTemporaryDir>();
    // Several of the view's pieces, and a word only at the very end.
    m_note = NoteFiles::ordinaryLines(4 * 64 * 1024, "\r\n");
    while (!m_note.endsWith("\r\n")) // whole lines: a lone CR would be saved as CR LF
        m_note.chop(1);
    m_note += "LASTWORD";
    QVERIFY(NoteFiles::write(m_program->filePath("Notes.txt"), m_note));
}

std::unique_ptr<LoadedWindow> TestLoadInPieces::loadingWindow()
{
    auto loaded = std::make_unique<LoadedWindow>(m_program->path(), m_state->filePath("quillet"));
    loaded->window.note().intake().setPace({0, 0}); // before the view completes
    loaded->window.activateWindow();
    if (!QTest::qWaitFor([&] { return loaded->completions.count() >= 2 && loaded->window.shownOnScreen(); }))
        return nullptr;
    return loaded;
}

void TestLoadInPieces::nothingIsWrittenWhileTheNoteLoads_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save Changes") << "Save Changes";
    QTest::newRow("Ctrl+S") << "Ctrl+S";
    QTest::newRow("the window closed") << "closed";
}

void TestLoadInPieces::nothingIsWrittenWhileTheNoteLoads()
{
    QFETCH(QString, how);
    const QString notesPath = m_program->filePath("Notes.txt");
    const QDateTime written = QFileInfo(notesPath).lastModified();
    std::unique_ptr<LoadedWindow> loaded = loadingWindow();
    QVERIFY(loaded);
    MainWindow &window = loaded->window;
    TextBox &notes = window.noteEdit();
    QVERIFY(notes.note().intake().loadingNote());
    QSignalSpy said(&notes.note().intake(), &TextIntake::said);
    // Keys typed meanwhile do not reach the note either.
    notes.setFocus();
    QTest::keyClicks(&notes, QStringLiteral("typed"));
    if (how == u"Save Changes")
        QTest::mouseClick(&window.saveButton(), Qt::LeftButton);
    else if (how == u"Ctrl+S")
        QTest::keyClick(&notes, Qt::Key_S, Qt::ControlModifier);
    else
        loaded.reset(); // the window closed and the program ended
    QCOMPARE(NoteFiles::read(notesPath), m_note);
    QCOMPARE(QFileInfo(notesPath).lastModified(), written);
    QCOMPARE(filesBesideTheNote(), QStringList{"Notes.txt"});
    if (!loaded) {
        QCOMPARE(drafts(), QStringList());
        return;
    }
    QVERIFY(notes.note().intake().busy());
    QVERIFY(said.contains(QVariantList{QStringLiteral("Nothing was saved: the note is still loading.")}));
    QVERIFY(notes.busyWords().endsWith(u"\nNothing was saved: the note is still loading."));
    // ... and heard by a screen reader, wherever the focus is.
    QVERIFY(loaded->test.spoken.said->contains(QStringLiteral("Nothing was saved: the note is still loading.")));
    QCOMPARE(loaded->test.messages->errors, QStringList());
    QVERIFY(loaded->waitForNote());
    QCOMPARE(notes.note().text().toUtf8(), m_note);
    QVERIFY(!notes.document()->isModified());
    // Once it is all in, a save writes it.
    QTest::keyClicks(&notes, QStringLiteral("typed"));
    QTest::keyClick(&notes, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(NoteFiles::read(notesPath), "typed" + m_note);
}

void TestLoadInPieces::findWaitsForTheWholeNote()
{
    std::unique_ptr<LoadedWindow> loaded = loadingWindow();
    QVERIFY(loaded);
    MainWindow &window = loaded->window;
    TextBox &notes = window.noteEdit();
    window.findDialog().showFor(false, QStringLiteral("LASTWORD"));
    window.findDialog().hide();
    QVERIFY(notes.note().intake().busy());
    window.findNextAction().trigger();
    QVERIFY(loaded->waitForNote());
    QTRY_COMPARE(notes.textCursor().selectedText(), QStringLiteral("LASTWORD"));
    QCOMPARE(notes.textCursor().selectionEnd(), notes.document()->characterCount() - 1);
    QCOMPARE(loaded->test.messages->errors, QStringList());
}

bool TestLoadInPieces::leaveTypedDraft()
{
    std::unique_ptr<LoadedWindow> first = loadingWindow();
    if (!first || !first->waitForNote())
        return false;
    TextBox &notes = first->window.noteEdit();
    notes.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&notes, QStringLiteral("typed "));
    // The window then ends with its text unsaved.
    return QTest::qWaitFor([this] { return drafts().size() == 1; });
}

void TestLoadInPieces::aDraftRestoredInPiecesIsTheWholeText()
{
    QVERIFY(leaveTypedDraft());
    std::unique_ptr<LoadedWindow> second = loadingWindow();
    QVERIFY(second);
    TextBox &notes = second->window.noteEdit();
    QSignalSpy said(&notes.note().intake(), &TextIntake::said);
    // The question comes once the note is in; the restored text then goes in in
    // pieces, and says so.
    QTRY_COMPARE(second->test.messages->questions.size(), 1);
    QVERIFY(second->waitForNote());
    QTRY_VERIFY(said.contains(QVariantList{QStringLiteral("The note is still loading…")}));
    QCOMPARE(notes.note().text().toUtf8(), "typed " + m_note);
    QVERIFY(notes.document()->isModified());
    // This window's draft takes it over once, whole, as UTF-8: about the text's size.
    const QDir folder(m_state->filePath("quillet"));
    const QString raw = notes.document()->toRawText();
    QTRY_VERIFY(drafts().size() == 1 && [&] {
        QFile file(folder.filePath(drafts()[0]));
        const std::optional<DraftFormat::Draft> draft
            = file.open(QIODevice::ReadOnly) ? DraftFormat::read(file) : std::nullopt;
        return draft && draft->raw == raw;
    }());
    const qint64 draftSize = QFileInfo(folder.filePath(drafts()[0])).size();
    QVERIFY2(draftSize < m_note.size() * 5 / 4, qPrintable(QString::number(draftSize)));
    // One edit, which undo takes back to the note.
    notes.undo();
    QCOMPARE(notes.note().text().toUtf8(), m_note);
    // The draft holds the restored text, the earlier one is gone.
    notes.redo();
    QTRY_COMPARE(drafts().size(), 1);
    QCOMPARE(second->test.messages->errors, QStringList());
}

void TestLoadInPieces::aRestoreCutShortLeavesTheWholeDraft_data()
{
    QTest::addColumn<QString>("ended");
    // Closed, as SIGTERM, SIGHUP and SIGINT end it too: this window's draft is
    // written as it stands, and the restore is not yet in it.
    QTest::newRow("closed") << "closed";
    // Killed: the drafts as they are on disk at that instant.
    QTest::newRow("killed") << "killed";
}

void TestLoadInPieces::aRestoreCutShortLeavesTheWholeDraft()
{
    QFETCH(QString, ended);
    QVERIFY(leaveTypedDraft());
    const QString folder = m_state->filePath("quillet");
    std::unique_ptr<LoadedWindow> cut = loadingWindow();
    QVERIFY(cut);
    TextBox &notes = cut->window.noteEdit();
    bool cutShort = false;
    QMap<QString, QByteArray> left; // the drafts on disk as the window ends
    connect(&notes.note().intake(), &TextIntake::said, this, [&](const QString &words) {
        // The restore has begun (the question answered), its first piece in: the
        // window then stays busy well past the draft's delay, and ends.
        if (words != u"The note is still loading…" || cut->test.messages->questions.size() != 1 || cutShort)
            return;
        cutShort = notes.note().intake().busy() && notes.document()->characterCount() < m_note.size();
        QThread::msleep(2 * DraftJournal::FlushDelay);
        for (const QString &name : drafts())
            left.insert(name, NoteFiles::read(QDir(folder).filePath(name)));
        QMetaObject::invokeMethod(
            this, [&] { cut.reset(); }, Qt::QueuedConnection);
    });
    QTRY_VERIFY(!cut);
    QVERIFY(cutShort);
    if (ended == "killed") {
        for (const QString &name : drafts())
            QVERIFY(QFile::remove(QDir(folder).filePath(name)));
        for (auto file = left.cbegin(); file != left.cend(); ++file)
            QVERIFY(NoteFiles::write(QDir(folder).filePath(file.key()), file.value()));
    }
    // The next start offers the whole text, once, and restores it.
    std::unique_ptr<LoadedWindow> next = loadingWindow();
    QVERIFY(next);
    QTRY_COMPARE(next->test.messages->questions.size(), 1);
    QVERIFY(next->waitForNote());
    QCOMPARE(next->window.note().text().toUtf8(), "typed " + m_note);
    QCOMPARE(next->test.messages->questions.size(), 1);
}

QTEST_MAIN(TestLoadInPieces)
#include "tst_loadinpieces.moc"
