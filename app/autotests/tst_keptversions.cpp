// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "document/textintake.h"
#include "history/historykeeper.h"
#include "history/notehistory.h"
#include "history/ui/leavingversions.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/notefilestate.h"
#include "recordingmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Every version that leaves the window is kept in the note's history as its bytes
// were when it left: whatever is done afterwards to a file renamed away, and whether
// it left once loaded, while it was still going in, or while the restore question
// was open.
class TestKeptVersions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();
    void keptAsItWasWhenItLeft_data();
    void keptAsItWasWhenItLeft();
    void replacedBeforeTheWatchStarts_data();
    void replacedBeforeTheWatchStarts();
    void replacedWhileFollowedInPieces();
    void aVersionThatLeavesAsItGoesInIsKept();

private:
    QString notesPath() const { return m_folder->filePath("Notes.txt"); }
    TextBox &notes() { return m_window->window.noteEdit(); }
    // The bytes of each version in the note's history, oldest first.
    QList<QByteArray> kept() const
    {
        const QDir root(m_window->test.ownState->filePath("history"));
        const QStringList notes = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (notes.size() != 1)
            return {};
        const QDir folder(root.filePath(notes[0]));
        QList<QByteArray> versions;
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            versions << NoteFiles::read(folder.filePath(name));
        return versions;
    }
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LoadedWindow> m_window;
};

namespace {

const QByteArray Loaded = "list\r\nmilk\r\n";
const QByteArray Theirs = "list\r\nB at once\r\n";

} // namespace

void TestKeptVersions::init()
{
    m_window.reset();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(NoteFiles::write(notesPath(), Loaded));
}

void TestKeptVersions::keptAsItWasWhenItLeft_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");    // the window's last step was its own save
    QTest::addColumn<bool>("editLate"); // the file renamed away is edited once the window kept it
    // A sync engine moves the window's save aside as its conflict copy, puts the
    // other machine's version in its place, and the copy is edited later.
    QTest::newRow("renamed to a conflict copy, edited once kept") << "conflict copy" << true << true;
    // ... or edited before the window has even seen the rename.
    QTest::newRow("renamed to a conflict copy, edited at once") << "conflict copy" << true << false;
    QTest::newRow("renamed away, edited once kept") << "renamed away" << false << true;
    QTest::newRow("renamed away, edited at once") << "renamed away" << false << false;
    QTest::newRow("deleted") << "deleted" << false << false;
    QTest::newRow("renamed over") << "renamed over" << false << false;
    QTest::newRow("written over in place") << "in place" << false << false;
}

void TestKeptVersions::keptAsItWasWhenItLeft()
{
    QFETCH(QString, how);
    QFETCH(bool, saved);
    QFETCH(bool, editLate);
    m_window = std::make_unique<LoadedWindow>(m_folder->path());
    QVERIFY(m_window->waitForNote());
    QByteArray version = Loaded;
    if (saved) {
        notes().moveCursor(QTextCursor::End);
        QTest::keyClicks(&notes(), QStringLiteral("A at once"));
        QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
        version = Loaded + "A at once";
        QCOMPARE(NoteFiles::read(notesPath()), version);
    }
    const QString away = m_folder->filePath(how == "conflict copy" ? "Notes.sync-conflict-20261225-031500-AAAAAAA.txt"
                                                                   : "Notes.txt.bak");
    const auto editAway = [&away] { return NoteFiles::write(away, "edited there\n"); };
    if (how == "conflict copy" || how == "renamed away") {
        QVERIFY(QFile::rename(notesPath(), away));
        if (how == "conflict copy")
            QVERIFY(NoteFiles::write(notesPath(), Theirs));
        if (!editLate)
            QVERIFY(editAway());
    } else if (how == "deleted") {
        QVERIFY(QFile::remove(notesPath()));
    } else if (how == "renamed over") {
        QVERIFY(NoteFiles::replaceByRename(notesPath(), Theirs));
    } else {
        QVERIFY(NoteFiles::write(notesPath(), Theirs));
    }
    // The save kept the version it replaced; the version that left comes after it.
    const QList<QByteArray> versions = saved ? QList<QByteArray>{Loaded, version} : QList<QByteArray>{version};
    QTRY_COMPARE(kept(), versions);
    if (editLate) {
        QVERIFY(editAway());
        // Long enough for the window to see the edit, were it watching that file.
        QTest::qWait(600);
    }
    QCOMPARE(kept(), versions);
    QCOMPARE(m_window->test.messages->errors, QStringList());
}

void TestKeptVersions::replacedBeforeTheWatchStarts_data()
{
    QTest::addColumn<bool>("restoreQuestion");
    // A large note goes in in pieces (here a small one is made to).
    QTest::newRow("while the note goes in") << false;
    QTest::newRow("while the restore question is open") << true;
}

void TestKeptVersions::replacedBeforeTheWatchStarts()
{
    QFETCH(bool, restoreQuestion);
    // Several of the view's pieces.
    const QByteArray note = NoteFiles::ordinaryLines(4 * 64 * 1024, "\r\n") + "LASTWORD";
    QVERIFY(NoteFiles::write(notesPath(), note));
    const QString state = m_folder->filePath("state");
    if (restoreQuestion) {
        // An earlier run ended with its text unsaved.
        LoadedWindow earlier(m_folder->path(), state);
        QVERIFY(earlier.waitForNote());
        earlier.window.noteEdit().moveCursor(QTextCursor::Start);
        QTest::keyClicks(&earlier.window.noteEdit(), QStringLiteral("typed "));
        QTRY_COMPARE(QDir(state).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    m_window = std::make_unique<LoadedWindow>(m_folder->path(), state);
    bool replaced = false;
    const auto replace = [&] { replaced = replaced || NoteFiles::replaceByRename(notesPath(), Theirs); };
    if (restoreQuestion) {
        m_window->test.messages->whileAskingRestore = replace;
    } else {
        notes().note().intake().setPace({0, 0}); // before the view completes
        connect(notes().document(), &QTextDocument::contentsChanged, this, [&] {
            if (notes().note().intake().busy())
                replace();
        });
    }
    QVERIFY(m_window->waitForNote());
    QVERIFY(replaced);
    // The version loaded left as it went in (or while the question was open): kept,
    // byte for byte, once the window sees it gone.
    QTRY_COMPARE(kept(), QList<QByteArray>{note});
    if (restoreQuestion) { // the restored text stays, and the window says the note changed
        QVERIFY(notes().note().text().startsWith(u"typed "));
    } else { // the unedited text follows the new version
        QTRY_COMPARE(notes().note().text().toUtf8(), Theirs);
    }
    QCOMPARE(m_window->test.messages->errors, QStringList());
}

void TestKeptVersions::replacedWhileFollowedInPieces()
{
    m_window = std::make_unique<LoadedWindow>(m_folder->path());
    QVERIFY(m_window->waitForNote());
    notes().note().intake().setPace({0, 0});
    const QByteArray second = NoteFiles::ordinaryLines(4 * 64 * 1024, "\n") + "SECOND";
    const QByteArray third = "third\n";
    bool replaced = false;
    connect(notes().document(), &QTextDocument::contentsChanged, this, [&] {
        if (!replaced && notes().note().intake().busy())
            replaced = NoteFiles::replaceByRename(notesPath(), third);
    });
    QVERIFY(NoteFiles::replaceByRename(notesPath(), second));
    // The second goes in in pieces; the third takes its place meanwhile, and is followed.
    QTRY_VERIFY(replaced);
    QTRY_COMPARE(notes().note().text().toUtf8(), third);
    QTRY_COMPARE(kept().size(), 2);
    QList<QByteArray> versions = kept();
    std::sort(versions.begin(), versions.end());
    QList<QByteArray> expected{Loaded, second};
    std::sort(expected.begin(), expected.end());
    QVERIFY(versions == expected);
    QCOMPARE(m_window->test.messages->errors, QStringList());
}

// Told that another version came while the one read still goes in, the window
// keeps the one going in from its own descriptor at once, not when it is all in: a
// sync engine's conflict copy of it may be edited meanwhile.
void TestKeptVersions::aVersionThatLeavesAsItGoesInIsKept()
{
    QWidget window;
    TextBox notes(&window);
    RecordingMessages messages;
    NoteHistory history(m_folder->filePath("history"), notesPath());
    HistoryKeeper keeper(history);
    LeavingVersions leaving(window, notes, messages, keeper);
    NoteFileState state(0x5eed, notesPath());
    state.loaded(FileVersion::of(notesPath()), Loaded);
    leaving.onRead(state);
    leaving.onLoaded(state);
    notes.setPlainText(QString::fromUtf8(Loaded));

    // In Windows-1252: the window's text of it, as UTF-8, is not its bytes.
    const QByteArray second = "second caf\xe9\n";
    QVERIFY(NoteFiles::replaceByRename(notesPath(), second));
    state.loaded(FileVersion::of(notesPath()), second);
    leaving.onRead(state);
    const QString copy = m_folder->filePath("Notes.sync-conflict-20261225-031500-AAAAAAA.txt");
    QVERIFY(QFile::rename(notesPath(), copy));
    QVERIFY(NoteFiles::write(notesPath(), Theirs));
    leaving.onReplacedOutside(); // the first, and the second as it goes in
    QVERIFY(NoteFiles::write(copy, "edited there\n"));
    notes.setPlainText(QStringLiteral("second caf\u00e9\n")); // the second is in
    leaving.onLoaded(state);
    leaving.onReplacedOutside();
    history.waitForDone();
    QList<QByteArray> versions;
    for (const NoteHistory::Version &version : history.versions())
        versions.prepend(NoteFiles::read(version.path));
    QCOMPARE(versions, (QList<QByteArray>{Loaded, second}));
    QCOMPARE(leaving.lastKept(), history.folder());
}

QTEST_MAIN(TestKeptVersions)
#include "tst_keptversions.moc"
