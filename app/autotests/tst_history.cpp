// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/historydialog.h"
#include "controls/textbox.h"
#include "controls/toolkitfont.h"
#include "controls/toolkittimer.h"
#include "history/notehistory.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

// The note's history through the real window: what each save keeps, and History…
// restoring it.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void eachEarlierTextRestoredOneUndoAway();
    void anUnchangedSaveKeepsNothing();
    void anotherProgramsVersionIsKept_data();
    void anotherProgramsVersionIsKept();
    void aHistoryThatCannotBeWrittenNeverStopsASave();
    void theBoxByKeyClosedByEscapeAndNamed();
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

} // namespace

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
    QStringList texts{notes.text()};
    for (const QString &more : {QStringLiteral(" one"), QStringLiteral(" two"), QStringLiteral(" three")}) {
        typeAtEnd(loaded.window, more);
        texts.prepend(notes.text());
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
        QCOMPARE(box.view().text(), texts[row]);
        QTest::mouseClick(&box.restoreButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(notes.text(), texts[row]);
        QVERIFY(notes.document()->isModified()); // unsaved until saved
        QCOMPARE(NoteFiles::read(notesPath(folder)), QByteArray());
        notes.undo();
        QCOMPARE(notes.text(), QString());
    }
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
        *loaded.test.savePause = [&, done = false](NoteCommands::SavePoint point) mutable {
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
    QCOMPARE(box.view().text(), QStringLiteral("the note\n"));
    QVERIFY(box.view().isReadOnly());
    for (QWidget *control : box.findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<QAbstractButton *>(control) || qobject_cast<QTreeView *>(control)
                                 || qobject_cast<QPlainTextEdit *>(control);
        if (interactive && control->isVisible())
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
    }
    QTest::keyClick(&box.list(), Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(loaded.window.noteEdit().text(), QStringLiteral("the note\nmore"));
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
