// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/toolkitfont.h"
#include "document/textintake.h"
#include "drafts/draftformat.h"
#include "history/notehistory.h"
#include "history/ui/historydialog.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThreadPool>
#include <QTreeView>

#include <sys/stat.h>

// The note's history through the real window: what each save keeps, and History…
// restoring it.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    // The reads on Qt's thread pool are over, and its threads gone, before the leak
    // checker looks at the process as it ends.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }
    void eachEarlierTextRestoredOneUndoAway();
    void anUnchangedSaveKeepsNothing();
    void anotherProgramsVersionIsKept_data();
    void anotherProgramsVersionIsKept();
    void aHistoryThatCannotBeWrittenNeverStopsASave();
    void aCopiedVersionIsWholeOnceTheNewNoteIsInPlace();
    void theBoxByKeyClosedByEscapeAndNamed();
    void aLargeVersionIsShownInPieces();
    void movingTheSelectionLeavesTheVersionGoingIn();
    void aRestoreWaitsForTheNoteStillLoading();
    void closingTheBoxStopsTheVersionGoingIn_data();
    void closingTheBoxStopsTheVersionGoingIn();
    void aLargeVersionIsRestoredWholeOneUndoAway();
    void aVersionThatCannotBeReadIsNotRestored_data();
    void aVersionThatCannotBeReadIsNotRestored();
    void aRestoredVersionIsKeptInTheDraft_data();
    void aRestoredVersionIsKeptInTheDraft();
};

namespace {

QString notesPath(const QTemporaryDir &folder)
{
    return folder.filePath(QStringLiteral("Notes.txt"));
}

QString historyRoot(LoadedWindow &loaded)
{
    return loaded.test.ownState->filePath(QStringLiteral("history"));
}

// What the window's history holds, newest first, once its thread is done.
QList<QByteArray> kept(LoadedWindow &loaded, const QString &notes, qsizetype count)
{
    QList<QByteArray> bytes;
    (void)QTest::qWaitFor([&] {
        bytes.clear();
        for (const NoteHistory::Version &version : NoteHistory(historyRoot(loaded), notes).versions())
            bytes << NoteFiles::read(version.path);
        return bytes.size() == count;
    });
    return bytes;
}

void save(LoadedWindow &loaded)
{
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
}

void typeAtEnd(MainWindow &window, const QString &text)
{
    QTest::keyClick(&window.noteEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&window.noteEdit(), text);
}

// Two versions larger than a piece of the text area's intake, written straight into
// the note's history folder: the newest UTF-8 with CR LF, the older Windows-1252.
struct LargeVersions
{
    QTemporaryDir folder;
    LoadedWindow loaded{folder.path()};
    QString newest, older; // their texts
    QStringList paths;     // newest first

    bool make()
    {
        if (!NoteFiles::write(notesPath(folder), "the note\n") || !loaded.waitForNote())
            return false;
        const QString at = NoteHistory(historyRoot(loaded), notesPath(folder)).folder();
        const QByteArray utf8 = NoteFiles::ordinaryLines(5 * 64 * 1024, "\r\n") + "caf\xc3\xa9 NEWEST";
        const QByteArray cp1252 = NoteFiles::ordinaryLines(4 * 64 * 1024 + 7) + "caf\xe9 OLDER";
        newest = QString::fromUtf8(utf8);
        older = QString::fromLatin1(cp1252); // é is the same byte in both
        paths = QStringList{at + QStringLiteral("/20261224-120000-000.txt"),
                            at + QStringLiteral("/20261224-110000-000.txt")};
        if (!QDir().mkpath(at) || !NoteFiles::write(paths[0], utf8) || !NoteFiles::write(paths[1], cp1252))
            return false;
        // A text of more than a few lines in pieces, one piece a slice: the box's events
        // come between them.
        loaded.window.historyDialog().view().note().intake().setPace({1024, 0});
        loaded.window.note().intake().setPace({1024, 0});
        loaded.window.historyAction().trigger();
        return loaded.window.historyDialog().isVisible();
    }
};

} // namespace

void TestHistory::aLargeVersionIsShownInPieces()
{
    LargeVersions versions;
    QVERIFY(versions.make());
    HistoryDialog &box = versions.loaded.window.historyDialog();
    TextBox &view = box.view();
    QCOMPARE(box.selectedPath(), versions.paths[0]);
    // The first piece at once, the rest still to come.
    QVERIFY(view.note().intake().busy());
    QVERIFY(!view.note().text().isEmpty());
    QVERIFY(
        QString(versions.newest).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).startsWith(view.note().text()));
    QVERIFY(view.note().text().size() < versions.newest.size());
    QCOMPARE(view.viewport()->cursor().shape(), Qt::BusyCursor);
    QVERIFY(QTest::qWaitFor([&] { return !view.note().intake().busy(); }));
    QCOMPARE(view.note().text(), versions.newest);
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.viewport()->cursor().shape(), Qt::IBeamCursor);
}

void TestHistory::movingTheSelectionLeavesTheVersionGoingIn()
{
    LargeVersions versions;
    QVERIFY(versions.make());
    HistoryDialog &box = versions.loaded.window.historyDialog();
    TextBox &view = box.view();
    QVERIFY(view.note().intake().busy());
    qsizetype put = view.note().text().size();
    connect(view.document(), &QTextDocument::contentsChange, this, [&put](int, int, int added) { put += added; });
    QTest::keyClick(&box.list(), Qt::Key_Down);
    QCOMPARE(box.selectedPath(), versions.paths[1]);
    QVERIFY(view.note().intake().busy());
    QVERIFY(QTest::qWaitFor([&] { return !view.note().intake().busy(); }));
    QCOMPARE(view.note().text(), versions.older);
    // The newest was left where it stood, not read to its end first.
    QVERIFY2(put < versions.newest.size() / 2 + versions.older.size(), QByteArray::number(put).constData());
    QTest::keyClick(&box.list(), Qt::Key_Up);
    QVERIFY(QTest::qWaitFor([&] { return !view.note().intake().busy(); }));
    QCOMPARE(view.note().text(), versions.newest);
}

void TestHistory::closingTheBoxStopsTheVersionGoingIn_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Close") << false;
    QTest::newRow("Escape") << true;
}

void TestHistory::closingTheBoxStopsTheVersionGoingIn()
{
    QFETCH(bool, byEscape);
    LargeVersions versions;
    QVERIFY(versions.make());
    HistoryDialog &box = versions.loaded.window.historyDialog();
    TextBox &view = box.view();
    QVERIFY(view.note().intake().busy());
    if (byEscape)
        QTest::keyClick(&box.list(), Qt::Key_Escape);
    else
        QTest::mouseClick(&box.closeButton(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QVERIFY(!view.note().intake().busy());
    QCOMPARE(view.note().text(), QString());
    QCOMPARE(versions.loaded.window.note().text(), QStringLiteral("the note\n"));
    // Opened again, the newest comes in whole.
    versions.loaded.window.historyAction().trigger();
    QVERIFY(QTest::qWaitFor([&] { return !view.note().intake().busy(); }));
    QCOMPARE(view.note().text(), versions.newest);
}

void TestHistory::aLargeVersionIsRestoredWholeOneUndoAway()
{
    LargeVersions versions;
    QVERIFY(versions.make());
    HistoryDialog &box = versions.loaded.window.historyDialog();
    TextBox &notes = versions.loaded.window.noteEdit();
    QTest::keyClick(&box.list(), Qt::Key_Down); // the older one, while the newest goes in
    QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !box.isVisible(); }));
    // In pieces, the text area taking no edits meanwhile.
    QVERIFY(notes.note().intake().busy());
    QVERIFY(notes.isReadOnly());
    QVERIFY(QTest::qWaitFor([&] { return !notes.note().intake().busy(); }));
    QCOMPARE(notes.note().text(), versions.older);
    QVERIFY(!notes.isReadOnly());
    QVERIFY(notes.document()->isModified());
    QCOMPARE(versions.loaded.test.messages->errors, QStringList());
    notes.undo();
    QCOMPARE(notes.note().text(), QStringLiteral("the note\n"));
}

// Restore pressed while a large note is still going in at start-up: the load goes on
// in its slices, the window answering, and the version takes its place once it is in.
void TestHistory::aRestoreWaitsForTheNoteStillLoading()
{
    QTemporaryDir folder;
    const QByteArray note = NoteFiles::ordinaryLines(4 * 64 * 1024) + "LASTWORD";
    QVERIFY(NoteFiles::write(notesPath(folder), note));
    LoadedWindow loaded(folder.path());
    const QString at = NoteHistory(historyRoot(loaded), notesPath(folder)).folder();
    QVERIFY(QDir().mkpath(at) && NoteFiles::write(at + QStringLiteral("/20261224-120000-000.txt"), "a version\n"));
    TextBox &notes = loaded.window.noteEdit();
    notes.note().intake().setPace({0, 0}); // before the view completes
    QVERIFY(QTest::qWaitFor([&] { return loaded.completions.count() >= 2 && notes.note().intake().busy(); }));
    loaded.window.historyAction().trigger();
    HistoryDialog &box = loaded.window.historyDialog();
    QVERIFY(box.isVisible());
    QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !box.isVisible(); }));
    // The version read and the box closed, the note is still going in.
    QVERIFY(notes.note().intake().busy());
    QVERIFY(!notes.note().text().endsWith(QStringLiteral("LASTWORD")));
    QVERIFY(QTest::qWaitFor(
        [&] { return !notes.note().intake().busy() && notes.note().text() == QStringLiteral("a version\n"); }));
    QVERIFY(notes.document()->isModified());
    notes.undo();
    QCOMPARE(notes.note().text(), QString::fromUtf8(note));
}

void TestHistory::aVersionThatCannotBeReadIsNotRestored_data()
{
    QTest::addColumn<bool>("madeALink"); // else removed
    QTest::newRow("removed after the listing") << false;
    // Say to a file only this user may read, which the version's reader is not to follow.
    QTest::newRow("made a link to another file after the listing") << true;
}

void TestHistory::aVersionThatCannotBeReadIsNotRestored()
{
    QFETCH(bool, madeALink);
    LargeVersions versions;
    QVERIFY(versions.make());
    HistoryDialog &box = versions.loaded.window.historyDialog();
    QVERIFY(QFile::remove(versions.paths[0]));
    if (madeALink) {
        const QString secret = versions.folder.filePath(QStringLiteral("secret"));
        QVERIFY(NoteFiles::write(secret, "not a version"));
        QVERIFY(QFile::link(secret, versions.paths[0]));
    }
    QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
    QStringList &errors = versions.loaded.test.messages->errors;
    QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(versions.paths[0]), qPrintable(errors[0]));
    QVERIFY(box.isVisible());
    QVERIFY(box.restoreButton().isEnabled());
    TextBox &notes = versions.loaded.window.noteEdit();
    QCOMPARE(notes.note().text(), QStringLiteral("the note\n"));
    QVERIFY(!notes.document()->isModified());
}

void TestHistory::eachEarlierTextRestoredOneUndoAway()
{
    QTemporaryDir folder;
    const QByteArray first("caf\xe9\r\nzero", 10); // Windows-1252, CR LF
    QVERIFY(NoteFiles::write(notesPath(folder), first));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    struct stat original = {};
    QCOMPARE(::stat(QFile::encodeName(notesPath(folder)).constData(), &original), 0);
    TextBox &notes = loaded.window.noteEdit();
    QStringList texts{notes.note().text()};
    for (const QString &more : {QStringLiteral(" one"), QStringLiteral(" two"), QStringLiteral(" three")}) {
        typeAtEnd(loaded.window, more);
        texts.prepend(notes.note().text());
        save(loaded);
    }
    QTest::mouseClick(&loaded.window.clearButton(), Qt::LeftButton);
    save(loaded);
    QCOMPARE(NoteFiles::read(notesPath(folder)), QByteArray());

    const QList<QByteArray> versions = kept(loaded, notesPath(folder), 4);
    QCOMPARE(versions.size(), 4);
    QCOMPARE(versions.last(), first); // byte for byte, as it was
    const QList<NoteHistory::Version> files = NoteHistory(historyRoot(loaded), notesPath(folder)).versions();
    struct stat oldest = {};
    QCOMPARE(::stat(QFile::encodeName(files.last().path).constData(), &oldest), 0);
    QCOMPARE(oldest.st_ino, original.st_ino); // the old note itself, not a copy

    HistoryDialog &box = loaded.window.historyDialog();
    for (int row = 0; row < 4; ++row) {
        loaded.window.historyAction().trigger();
        QVERIFY(box.isVisible());
        QAbstractItemModel &list = *box.list().model();
        QCOMPARE(list.rowCount(), 4);
        QCOMPARE(list.index(row, 2).data().toString(), texts[row].section(u'\n', 0, 0).section(u'\r', 0, 0));
        box.list().setCurrentIndex(list.index(row, 0));
        QCOMPARE(box.view().note().text(), texts[row]);
        QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !box.isVisible(); }));
        QCOMPARE(notes.note().text(), texts[row]);
        QVERIFY(notes.document()->isModified()); // unsaved until saved
        QCOMPARE(NoteFiles::read(notesPath(folder)), QByteArray());
        notes.undo();
        QCOMPARE(notes.note().text(), QString());
    }
}

void TestHistory::aRestoredVersionIsKeptInTheDraft_data()
{
    QTest::addColumn<QString>("then"); // after the Restore
    QTest::addColumn<bool>("large");   // a version that goes in in pieces
    QTest::newRow("killed") << "killed" << false;
    QTest::newRow("closed") << "closed" << false;
    QTest::newRow("one more edit, killed") << "edited" << false;
    QTest::newRow("large, killed") << "killed" << true;
    QTest::newRow("large, one more edit, closed") << "edited, closed" << true;
}

void TestHistory::aRestoredVersionIsKeptInTheDraft()
{
    QFETCH(QString, then);
    QFETCH(bool, large);
    QTemporaryDir folder, state;
    const QDir drafts(state.filePath("quillet"));
    const QByteArray one = (large ? NoteFiles::ordinaryLines(5 * 64 * 1024, "\r\n") : QByteArray()) + "version one\r\n";
    // A large note's edits are kept over a copy of its file, which a restore replaces.
    QVERIFY(
        NoteFiles::write(notesPath(folder), (large ? NoteFiles::ordinaryLines(3 * 128 * 1024, "\r\n") : QByteArray())
                                                + "version two\r\n"));
    QString expected = QString::fromUtf8(one);
    QMap<QString, QByteArray> left; // the drafts on disk as the window ends
    {
        LoadedWindow loaded(folder.path(), drafts.path());
        QVERIFY(loaded.waitForNote());
        const QString at = NoteHistory(historyRoot(loaded), notesPath(folder)).folder();
        QVERIFY(QDir().mkpath(at));
        QVERIFY(NoteFiles::write(at + QStringLiteral("/20261224-120000-000.txt"), one));
        loaded.window.note().intake().setPace({1024, 0});
        loaded.window.historyAction().trigger();
        HistoryDialog &box = loaded.window.historyDialog();
        box.list().setCurrentIndex(box.list().model()->index(0, 0));
        QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
        TextBox &notes = loaded.window.noteEdit();
        QVERIFY(QTest::qWaitFor([&] { return !box.isVisible() && !notes.note().intake().busy(); }));
        QCOMPARE(notes.note().text(), expected);
        if (then.startsWith("edited")) {
            typeAtEnd(loaded.window, QStringLiteral("and an edit"));
            expected += QStringLiteral("and an edit");
        }
        // Kept in the draft as any edit is, whatever comes next.
        const QString raw = DraftFormat::rawFromPlainText(expected);
        QVERIFY(QTest::qWaitFor([&] {
            left.clear();
            bool holding = false;
            for (const QString &name : drafts.entryList({"*.draft"}, QDir::Files)) {
                QFile file(drafts.filePath(name));
                const std::optional<DraftFormat::Draft> draft
                    = file.open(QIODevice::ReadOnly) ? DraftFormat::read(file) : std::nullopt;
                holding = holding || (draft && draft->raw == raw);
                left.insert(name, NoteFiles::read(drafts.filePath(name)));
            }
            return holding;
        }));
    }
    if (then.endsWith("killed")) {
        for (const QString &name : drafts.entryList({"*.draft"}, QDir::Files))
            QVERIFY(QFile::remove(drafts.filePath(name)));
        for (auto file = left.cbegin(); file != left.cend(); ++file)
            QVERIFY(NoteFiles::write(drafts.filePath(file.key()), file.value()));
    }
    // The next start offers the text the window showed.
    LoadedWindow next(folder.path(), drafts.path());
    QVERIFY(next.waitForNote());
    QCOMPARE(next.test.messages->questions.size(), 1);
    QCOMPARE(next.window.note().text(), expected);
}

void TestHistory::anUnchangedSaveKeepsNothing()
{
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(notesPath(folder), "the note\n"));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    save(loaded);
    save(loaded);
    QCOMPARE(kept(loaded, notesPath(folder), 0), QList<QByteArray>());
    typeAtEnd(loaded.window, "more");
    save(loaded);
    QCOMPARE(kept(loaded, notesPath(folder), 1), QList<QByteArray>{"the note\n"});
    QCOMPARE(loaded.test.messages->errors, QStringList());
}

void TestHistory::anotherProgramsVersionIsKept_data()
{
    QTest::addColumn<int>("when"); // 0: before the save, 1: as Replace's save writes, 2: as a save commits
    QTest::addColumn<int>("versions");
    QTest::newRow("before, then Replace at the save's question") << 0 << 1;
    QTest::newRow("as the save after Replace writes") << 1 << 1;
    QTest::newRow("as the save commits") << 2 << 2; // theirs, and the window's own
}

void TestHistory::anotherProgramsVersionIsKept()
{
    QFETCH(int, when);
    QFETCH(int, versions);
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(notesPath(folder), "ours\n"));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "edited");
    const QByteArray theirs = "their version\n";
    if (when < 2) {
        QVERIFY(NoteFiles::replaceByRename(notesPath(folder), when == 0 ? theirs : "an earlier one of theirs\n"));
        loaded.test.messages->replace = UserMessages::ReplaceAnswer::Replace;
    }
    if (when > 0) {
        const auto at = when == 1 ? NoteCommands::SavePoint::Written : NoteCommands::SavePoint::Checked;
        // `at` by value: the pause outlives this block.
        *loaded.test.savePause = [&, at, done = false](NoteCommands::SavePoint point) mutable {
            if (point == at && !std::exchange(done, true))
                QVERIFY(NoteFiles::replaceByRename(notesPath(folder), theirs));
        };
    }
    save(loaded);
    QCOMPARE(NoteFiles::read(notesPath(folder)), QByteArray("ours\nedited"));
    const QList<QByteArray> kept = ::kept(loaded, notesPath(folder), versions);
    QCOMPARE(kept.size(), versions);
    QVERIFY2(kept.contains(theirs), kept.join("|").constData());
}

void TestHistory::aHistoryThatCannotBeWrittenNeverStopsASave()
{
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(notesPath(folder), "old\n"));
    LoadedWindow loaded(folder.path());
    QVERIFY(NoteFiles::write(historyRoot(loaded), "a file where the history folder should be"));
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "one");
    save(loaded);
    typeAtEnd(loaded.window, "two");
    save(loaded);
    QCOMPARE(NoteFiles::read(notesPath(folder)), QByteArray("old\nonetwo"));
    QCOMPARE(loaded.test.messages->errors.size(), 1);
    QVERIFY2(loaded.test.messages->errors[0].contains(historyRoot(loaded)),
             qPrintable(loaded.test.messages->errors[0]));
    QVERIFY(loaded.window.saveTimer().isTicking());
}

// The note on another file system than the history, so that the old note is copied,
// not linked: a program killed just after the new note takes its place keeps it.
void TestHistory::aCopiedVersionIsWholeOnceTheNewNoteIsInPlace()
{
    QTemporaryDir folder(QStringLiteral("/dev/shm/tst_history-XXXXXX"));
    struct stat note = {};
    struct stat state = {};
    if (!folder.isValid() || ::stat(QFile::encodeName(folder.path()).constData(), &note) != 0
        || ::stat(QFile::encodeName(QDir::tempPath()).constData(), &state) != 0 || note.st_dev == state.st_dev)
        QSKIP("no second file system for the note");
    const QByteArray old = NoteFiles::ordinaryLines(3 * 1024 * 1024);
    QVERIFY(NoteFiles::write(notesPath(folder), old));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QList<QByteArray> atThatMoment;
    *loaded.test.savePause = [&](NoteCommands::SavePoint point) {
        if (point != NoteCommands::SavePoint::InPlace)
            return;
        atThatMoment << NoteFiles::read(notesPath(folder));
        for (const NoteHistory::Version &version : NoteHistory(historyRoot(loaded), notesPath(folder)).versions())
            atThatMoment << NoteFiles::read(version.path);
    };
    typeAtEnd(loaded.window, "new");
    save(loaded);
    QCOMPARE(atThatMoment.size(), 2);
    QCOMPARE(atThatMoment[0], old + "new");
    QVERIFY(atThatMoment[1] == old); // not compared by QCOMPARE: 3 MB in a failure
    QVERIFY(kept(loaded, notesPath(folder), 1) == QList<QByteArray>{old});
}

void TestHistory::theBoxByKeyClosedByEscapeAndNamed()
{
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(notesPath(folder), "the note\n"));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "more");
    save(loaded);
    QCOMPARE(kept(loaded, notesPath(folder), 1).size(), 1);
    loaded.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&loaded.window));
    QTest::keyClick(&loaded.window.noteEdit(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    HistoryDialog &box = loaded.window.historyDialog();
    QVERIFY(QTest::qWaitFor([&] { return box.isVisible(); }));
    QCOMPARE(box.list().model()->rowCount(), 1);
    QCOMPARE(box.view().note().text(), QStringLiteral("the note\n"));
    QVERIFY(box.view().isReadOnly());
    for (QWidget *control : box.findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<QAbstractButton *>(control) || qobject_cast<QTreeView *>(control)
                                 || qobject_cast<QPlainTextEdit *>(control);
        if (interactive && control->isVisible())
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
    }
    QTest::keyClick(&box.list(), Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(loaded.window.note().text(), QStringLiteral("the note\nmore"));
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
