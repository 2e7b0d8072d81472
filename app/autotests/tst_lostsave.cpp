// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"
#include "controls/toolkitfont.h"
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

private:
    QString notesPath() const { return m_folder->filePath("Notes.txt"); }
    QString copyPath(const char *device) const
    {
        return m_folder->filePath(QStringLiteral("Notes.sync-conflict-20261225-031500-%1.txt").arg(device));
    }
    void openAndSave(bool save, const QString &typed = QStringLiteral("A at once"));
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

void TestLostSave::openAndSave(bool save, const QString &typed)
{
    m_window = std::make_unique<LoadedWindow>(m_folder->path());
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
    QTRY_COMPARE(notes().text(), QString::fromUtf8(theirs));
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
        QVERIFY2(words.contains("replaced by another machine's") && !words.contains("Conflict copy"),
                 qPrintable(words));
    } else {
        QVERIFY2(words.contains("Another machine's save won") && words.contains(copyPath("AAAAAAA")),
                 qPrintable(words));
    }
    QVERIFY2(words.contains("History: " + historyFolder()), qPrintable(words));
    // The window is as it was: their version, unedited.
    QCOMPARE(notes().text(), QString::fromUtf8(theirs));
    QVERIFY(!notes().document()->isModified());
}

void TestLostSave::putBackIsOneEdit()
{
    // Their version holds one of the two lines saved: the other is put back.
    openAndSave(true, QStringLiteral("A at once\nA again\nA last"));
    m_window->test.messages->putBack = UserMessages::PutBackAnswer::PutBack;
    QVERIFY(NoteFiles::replaceByRename(notesPath(), Theirs + "A at once\n"));
    QTRY_COMPARE(m_window->test.messages->offers.size(), 1);
    const QString both = QString::fromUtf8(Theirs + "A at once\nA again\nA last");
    QCOMPARE(notes().text(), both);
    QVERIFY(notes().document()->isModified());
    notes().undo();
    QCOMPARE(notes().text(), QString::fromUtf8(Theirs + "A at once\n"));
    QVERIFY(!notes().document()->isModified());
    notes().redo();
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), both.toUtf8());
}

QTEST_MAIN(TestLostSave)
#include "tst_lostsave.moc"
