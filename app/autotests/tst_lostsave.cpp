// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A window unedited since its own save follows a version that another machine saved
// at the same time: the window says its save lost when the new version dropped lines
// of it, names the sync engine's conflict copy of it when one beside the note holds
// its bytes, and offers those lines back; every version replaced from outside is
// kept, whatever the engine does with its copy.
class TestLostSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();
    void followingAVersionThatDroppedTheSave_data();
    void followingAVersionThatDroppedTheSave();
    void putBackIsOneEdit();
    void versionsFollowingALostSave_data();
    void versionsFollowingALostSave();
    void twoSavesToldInOneBox();

private:
    QString notesPath() const { return m_folder->filePath("Notes.txt"); }
    QString copyPath(const char *device) const
    {
        return m_folder->filePath(QStringLiteral("Notes.sync-conflict-20261225-031500-%1.txt").arg(device));
    }
    void openAndSave(bool save, const QString &typed = QStringLiteral("A at once"), int copyWaitMs = 1000);
    TextBox &notes() { return m_window->window.noteEdit(); }
    // The note's history, and the bytes of the newest version in it.
    QString historyFolder() const
    {
        const QDir root(m_window->test.ownState->filePath("history"));
        const QStringList notes = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return notes.size() == 1 ? root.filePath(notes[0]) : QString();
    }
    QByteArray newestKept() const
    {
        const QDir folder(historyFolder());
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        return names.isEmpty() ? QByteArray() : NoteFiles::read(folder.filePath(names.last()));
    }
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LoadedWindow> m_window;
};

namespace {

const QByteArray Loaded = "list\n";
const QByteArray Mine = "list\nA at once";
const QByteArray Theirs = "list\nB at once\n";

} // namespace

void TestLostSave::init()
{
    m_window.reset();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(NoteFiles::write(notesPath(), Loaded));
}

void TestLostSave::openAndSave(bool save, const QString &typed, int copyWaitMs)
{
    m_window = std::make_unique<LoadedWindow>(m_folder->path(), QString(),
                                              [copyWaitMs](TestSeams &test) { test.conflictCopyWaitMs = copyWaitMs; });
    QVERIFY(m_window->waitForNote());
    notes().setFocus();
    if (!save)
        return;
    notes().moveCursor(QTextCursor::End);
    const QStringList lines = typed.split(u'\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(&notes(), Qt::Key_Return);
        QTest::keyClicks(&notes(), lines[line]);
    }
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(NoteFiles::read(notesPath()), Loaded + typed.toUtf8());
}

void TestLostSave::followingAVersionThatDroppedTheSave_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");     // the window's last step was its own save
    QTest::addColumn<QString>("copy");   // the conflict copy the window names, if any
    QTest::addColumn<QByteArray>("was"); // the version replaced, which is kept
    QTest::newRow("copy made before the rename") << "copy before" << true << "AAAAAAA" << Mine;
    QTest::newRow("copy made after the rename") << "copy after" << true << "AAAAAAA" << Mine;
    QTest::newRow("only another machine's copy") << "their copy" << true << QString() << Mine;
    QTest::newRow("no copy") << "no copy" << true << QString() << Mine;
    // Nothing of the save is left in the file: the window's own copy is kept.
    QTest::newRow("written over in place") << "in place" << true << QString() << Mine;
    // Nothing of the save is lost: nothing is said.
    QTest::newRow("theirs appended to the save") << "appended" << true << QString() << Mine;
    // A version loaded, not saved, is no save that lost.
    QTest::newRow("loaded, not saved") << "no copy" << false << QString() << Loaded;
}

void TestLostSave::followingAVersionThatDroppedTheSave()
{
    QFETCH(QString, how);
    QFETCH(bool, saved);
    QFETCH(QString, copy);
    QFETCH(QByteArray, was);
    openAndSave(saved);
    // Theirs drops a line of what the window last had, but for the appended row.
    const QByteArray theirs = how == "appended" ? Mine + "\nB later\n" : saved ? Theirs : QByteArray("B at once\n");
    if (how == "copy before") // the engine moves this machine's save aside, then puts theirs in
        QVERIFY(QFile::rename(notesPath(), copyPath("AAAAAAA")));
    QVERIFY(how == "in place" ? NoteFiles::write(notesPath(), theirs)
                              : NoteFiles::replaceByRename(notesPath(), theirs));
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(theirs));
    if (how == "copy after") {
        QTest::qWait(300);
        QVERIFY(NoteFiles::write(copyPath("AAAAAAA"), Mine));
    }
    if (how == "their copy")
        QVERIFY(NoteFiles::write(copyPath("BBBBBBB"), "list\nB at ance"));

    const QStringList &offers = m_window->test.messages->offers;
    const bool told = saved && how != "appended";
    // The wait for a copy is bounded: whatever is said is said by then.
    QTRY_COMPARE_WITH_TIMEOUT(offers.size(), told ? 1 : 0, 5000);
    QTest::qWait(m_window->test.conflictCopyWaitMs + 500);
    QCOMPARE(offers.size(), told ? 1 : 0);
    // The version replaced is kept, byte for byte, in the note's history.
    QTRY_COMPARE(newestKept(), was);
    if (!told)
        return;
    const QString &words = offers[0];
    if (copy.isEmpty()) {
        // No engine's copy shows another machine: it may have been a program here.
        QVERIFY2(words.contains("replaced by a version written outside Quillet") && !words.contains("machine")
                     && !words.contains("Conflict copy"),
                 qPrintable(words));
    } else {
        QVERIFY2(words.contains("Another machine's save won") && words.contains(copyPath("AAAAAAA")),
                 qPrintable(words));
    }
    QVERIFY2(words.contains("History: " + historyFolder()), qPrintable(words));
    // The box takes no focus, so the same words are said to a screen reader.
    const QString said = words.section(u'|', 1);
    QTRY_VERIFY2(m_window->test.spoken.said->contains(said), qPrintable(m_window->test.spoken.said->join(u'\n')));
    // The window is as it was: their version, unedited.
    QCOMPARE(notes().note().text(), QString::fromUtf8(theirs));
    QVERIFY(!notes().document()->isModified());
}

void TestLostSave::putBackIsOneEdit()
{
    // Their version holds one of the two lines saved: the other is put back.
    openAndSave(true, QStringLiteral("A at once\nA again\nA last"));
    QVERIFY(NoteFiles::replaceByRename(notesPath(), Theirs + "A at once\n"));
    QTRY_COMPARE(m_window->test.messages->offers.size(), 1);
    QVERIFY(m_window->test.messages->answerOffer(true));
    const QString both = QString::fromUtf8(Theirs + "A at once\nA again\nA last");
    QCOMPARE(notes().note().text(), both);
    QVERIFY(notes().document()->isModified());
    notes().undo();
    QCOMPARE(notes().note().text(), QString::fromUtf8(Theirs + "A at once\n"));
    QVERIFY(!notes().document()->isModified());
    notes().redo();
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), both.toUtf8());
}

// Versions keep coming while the window looks for the conflict copy, or while its
// box is open: the loss is the last save's, told once, and Put Back gives back what
// the text lacks of it when pressed, each line once.
void TestLostSave::versionsFollowingALostSave_data()
{
    QTest::addColumn<QByteArray>("first");  // the version that drops lines of the save
    QTest::addColumn<QByteArray>("second"); // the one after it
    QTest::addColumn<bool>("afterTold");    // the second comes once the box is open, else during the wait
    QTest::addColumn<bool>("told");
    QTest::addColumn<QByteArray>("after"); // the note after Put Back and a save
    QTest::newRow("still lacking, during the wait") << QByteArray("list\nB\n") << QByteArray("list\nB\nC\n") << false
                                                    << true << QByteArray("list\nB\nC\nA at once\nA again");
    QTest::newRow("more lost, during the wait") << QByteArray("list\nA at once\nB\n") << QByteArray("list\nB\n")
                                                << false << true << QByteArray("list\nB\nA at once\nA again");
    QTest::newRow("the lines back, during the wait")
        << QByteArray("list\nB\n") << QByteArray("list\nA at once\nA again\nB\n") << false << false << QByteArray();
    QTest::newRow("more lost, the box open") << QByteArray("list\nA at once\nB\n") << QByteArray("list\nB\n") << true
                                             << true << QByteArray("list\nB\nA at once\nA again");
    QTest::newRow("some back, the box open") << QByteArray("list\nB\n") << QByteArray("list\nB\nA again\n") << true
                                             << true << QByteArray("list\nB\nA again\nA at once");
}

void TestLostSave::versionsFollowingALostSave()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, afterTold);
    QFETCH(bool, told);
    QFETCH(QByteArray, after);
    // Long enough a wait for the second version to come within it, however slow the
    // machine.
    openAndSave(true, QStringLiteral("A at once\nA again"), afterTold ? 1000 : 4000);
    RecordingMessages &messages = *m_window->test.messages;
    QVERIFY(NoteFiles::replaceByRename(notesPath(), first));
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(first));
    if (afterTold)
        QTRY_COMPARE(messages.offers.size(), 1);
    QVERIFY(NoteFiles::replaceByRename(notesPath(), second));
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(second));
    QTest::qWait(m_window->test.conflictCopyWaitMs + 500);
    QCOMPARE(messages.offers.size(), told ? 1 : 0);
    if (!told)
        return;
    QVERIFY(messages.answerOffer(true));
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(NoteFiles::read(notesPath()), after);
}

// A second save lost while the first one's box is still open: one Put Back gives
// back the lines of both that the text lacks, a line both had once.
void TestLostSave::twoSavesToldInOneBox()
{
    openAndSave(true, QStringLiteral("A at once\nA again"));
    RecordingMessages &messages = *m_window->test.messages;
    QVERIFY(NoteFiles::replaceByRename(notesPath(), "list\nB\n"));
    QTRY_COMPARE(messages.offers.size(), 1);
    notes().moveCursor(QTextCursor::End);
    QTest::keyClicks(&notes(), QStringLiteral("A at once"));
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("list\nB\nA at once"));
    QVERIFY(NoteFiles::replaceByRename(notesPath(), "list\nB\nC\n"));
    QTRY_COMPARE(messages.offers.size(), 2);
    QVERIFY(messages.answerOffer(true));
    QCOMPARE(notes().note().text(), QStringLiteral("list\nB\nC\nA at once\nA again"));
}

QTEST_MAIN(TestLostSave)
#include "tst_lostsave.moc"
