// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "app/outsideflow.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "drafts/draftformat.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

// The window while another program writes its note: unedited text follows the
// file, edited text is never replaced, and the save's question can take theirs.
class TestOutsideChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();
    void uneditedTextFollowsTheFile_data();
    void uneditedTextFollowsTheFile();
    void editedTextStaysAndTheSaveAsks_data();
    void editedTextStaysAndTheSaveAsks();
    void deletedOutsideTheTextIsWrittenAgain();
    void reloadFromDiskIsOneEdit();
    void largeEditedTextIsUndoneFromDisk_data();
    void largeEditedTextIsUndoneFromDisk();
    void everyTextSetAsideStaysWithinReach_data();
    void everyTextSetAsideStaysWithinReach();
    void noteThatCannotBeWatchedIsSaidOnce();

private:
    QString notesPath() const { return m_folder->filePath("Notes.txt"); }
    void open();
    TextBox &notes() { return m_window->window.noteEdit(); }
    // How many drafts in the window's state folder hold exactly `raw`.
    int draftsHolding(const QString &raw) const { return draftsHolding(*m_window->test.ownState, raw); }
    static int draftsHolding(const QTemporaryDir &state, const QString &raw)
    {
        int holding = 0;
        const QDir drafts(state.filePath("quillet"));
        for (const QString &name : drafts.entryList({"*.draft"}, QDir::Files)) {
            QFile file(drafts.filePath(name));
            const std::optional<DraftFormat::Draft> draft
                = file.open(QIODevice::ReadOnly) ? DraftFormat::read(file) : std::nullopt;
            holding += draft && draft->raw == raw ? 1 : 0;
        }
        return holding;
    }
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LoadedWindow> m_window;
};

namespace {

const QByteArray Ours = "first line\nsecond line\nthird line\n";
// A draft of a large text is synced to disk before the one it replaces goes, which a
// disk busy with other tests' notes may take seconds over.
constexpr int DraftsOnDiskMs = 30000;
const QByteArray Theirs = "their first\ntheir second, longer\nthird\n";

} // namespace

void TestOutsideChanges::init()
{
    m_window.reset();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(NoteFiles::write(notesPath(), Ours));
}

void TestOutsideChanges::open()
{
    m_window = std::make_unique<LoadedWindow>(m_folder->path());
    QVERIFY(m_window->waitForNote());
    m_window->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->window));
    notes().setFocus();
}

void TestOutsideChanges::uneditedTextFollowsTheFile_data()
{
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<bool>("throughLink"); // the note a link to a file in another folder
    QTest::newRow("written in place") << false << false;
    QTest::newRow("another file renamed over it") << true << false;
    QTest::newRow("a link's target renamed over") << true << true;
}

void TestOutsideChanges::uneditedTextFollowsTheFile()
{
    QFETCH(bool, byRename);
    QFETCH(bool, throughLink);
    QTemporaryDir synced;
    const QString file = throughLink ? synced.filePath("Notes.txt") : notesPath();
    if (throughLink) {
        QVERIFY(QFile::rename(notesPath(), file));
        QVERIFY(QFile::link(file, notesPath()));
    }
    open();
    QTextCursor cursor(notes().document()->findBlockByNumber(1));
    cursor.setPosition(cursor.position() + 7);
    notes().setTextCursor(cursor);
    QVERIFY(byRename ? NoteFiles::replaceByRename(file, Theirs) : NoteFiles::write(file, Theirs));
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(Theirs));
    QVERIFY(!notes().document()->isModified());
    // The cursor stays on its line and column; nothing is asked, and the focus stays.
    QCOMPARE(notes().textCursor().blockNumber(), 1);
    QCOMPARE(notes().textCursor().positionInBlock(), 7);
    QCOMPARE(QApplication::focusWidget(), &notes());
    QCOMPARE(m_window->test.messages->questions, QStringList());
    QCOMPARE(*m_window->test.spoken.said, QStringList()); // nothing to tell
    // Their version is now what a save replaces without asking.
    QTest::keyClicks(&notes(), QStringLiteral("ours "));
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions, QStringList());
    QCOMPARE(NoteFiles::read(file), QByteArray("their first\ntheir sours econd, longer\nthird\n"));
    // After this window's own save, the next change made elsewhere is followed too.
    QVERIFY(byRename ? NoteFiles::replaceByRename(file, Ours) : NoteFiles::write(file, Ours));
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(Ours));
}

void TestOutsideChanges::editedTextStaysAndTheSaveAsks_data()
{
    QTest::addColumn<UserMessages::ReplaceAnswer>("answer");
    QTest::addColumn<QByteArray>("file");  // after the save
    QTest::addColumn<QByteArray>("shown"); // in the text area after it

    const QByteArray edited = "edited " + Ours;
    QTest::newRow("Replace") << UserMessages::ReplaceAnswer::Replace << edited << edited;
    QTest::newRow("Cancel") << UserMessages::ReplaceAnswer::Cancel << Theirs << edited;
    QTest::newRow("Load Theirs") << UserMessages::ReplaceAnswer::LoadTheirs << Theirs << Theirs;
}

void TestOutsideChanges::editedTextStaysAndTheSaveAsks()
{
    QFETCH(UserMessages::ReplaceAnswer, answer);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    open();
    QTest::keyClicks(&notes(), QStringLiteral("edited "));
    QVERIFY(NoteFiles::replaceByRename(notesPath(), Theirs));
    // Told, over the text area, without the focus leaving it; the text stays.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains("changed by another program"), qPrintable(QToolTip::text()));
    // And said to a screen reader, where the focus is.
    QCOMPARE(*m_window->test.spoken.said, QStringList{QToolTip::text()});
    QCOMPARE(QApplication::focusWidget(), &notes());
    QCOMPARE(notes().note().text(), QString::fromUtf8("edited " + Ours));
    // The next key sends the notice away.
    QTest::keyClick(&notes(), Qt::Key_End);
    QTRY_VERIFY(!QToolTip::isVisible());

    m_window->test.messages->replace = answer;
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions.size(), 1);
    QVERIFY(m_window->test.messages->theirsOffered);
    QCOMPARE(NoteFiles::read(notesPath()), file);
    // "Saved" is said only when the save went ahead.
    QCOMPARE(m_window->test.spoken.said->contains(QStringLiteral("Saved")),
             answer == UserMessages::ReplaceAnswer::Replace);
    QCOMPARE(notes().note().text(), QString::fromUtf8(shown));
    if (answer == UserMessages::ReplaceAnswer::LoadTheirs) {
        // The window's draft starts over theirs, which is then unsaved in nothing; the
        // user's text stays on disk in a draft of its own, should the program end now.
        const QString ownText = DraftFormat::rawFromPlainText(QString::fromUtf8("edited " + Ours));
        QTRY_COMPARE(draftsHolding(ownText), 1);
        // Theirs, as loaded: unmodified; one undo gives the user's text back, which
        // then saves without a question.
        QVERIFY(!notes().document()->isModified());
        QTest::keyClick(&notes(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(notes().note().text(), QString::fromUtf8("edited " + Ours));
        QVERIFY(notes().document()->isModified());
        QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_window->test.messages->questions.size(), 1);
        QCOMPARE(NoteFiles::read(notesPath()), "edited " + Ours);
        QTRY_COMPARE(draftsHolding(ownText), 0); // saved: no draft of it is left
    }
}

void TestOutsideChanges::deletedOutsideTheTextIsWrittenAgain()
{
    open();
    QVERIFY(QFile::remove(notesPath()));
    QTRY_VERIFY(notes().document()->isModified());
    QCOMPARE(notes().note().text(), QString::fromUtf8(Ours));
    QVERIFY(QToolTip::text().contains("deleted by another program"));
    QCOMPARE(*m_window->test.spoken.said, QStringList{QToolTip::text()});
    // The save asks, as for any change made outside; there is no version of theirs.
    m_window->test.messages->replace = UserMessages::ReplaceAnswer::Replace;
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions.size(), 1);
    QVERIFY(!m_window->test.messages->theirsOffered);
    QCOMPARE(NoteFiles::read(notesPath()), Ours);
}

void TestOutsideChanges::reloadFromDiskIsOneEdit()
{
    open();
    QTest::keyClicks(&notes(), QStringLiteral("mine "));
    // Written in the same instant as the edit: the watch has not told it yet.
    QVERIFY(NoteFiles::write(notesPath(), Theirs));
    m_window->window.reloadAction().trigger();
    QCOMPARE(notes().note().text(), QString::fromUtf8(Theirs));
    QVERIFY(!notes().document()->isModified());
    notes().undo();
    QCOMPARE(notes().note().text(), QString::fromUtf8("mine " + Ours));
    // A note that cannot be read is said so, and the text stays.
    QVERIFY(QFile::remove(notesPath()));
    m_window->window.reloadAction().trigger();
    QCOMPARE(m_window->test.messages->errors.size(), 1);
    QCOMPARE(notes().note().text(), QString::fromUtf8("mine " + Ours));
}

void TestOutsideChanges::largeEditedTextIsUndoneFromDisk_data()
{
    QTest::addColumn<QString>("undo");
    QTest::newRow("Ctrl+Z") << "keys";
    QTest::newRow("Undo in the context menu") << "menu";
    QTest::newRow("its draft gone meanwhile") << "gone";
    QTest::newRow("after a save, which ends its draft") << "saved";
    QTest::newRow("the window closed while it goes back in") << "closed";
}

void TestOutsideChanges::largeEditedTextIsUndoneFromDisk()
{
    QFETCH(QString, undo);
    // Past the size whose undo history would hold a second whole copy, with CR LF
    // line breaks that the text put back keeps.
    QByteArray ours;
    for (int line = 0; ours.size() - line <= OutsideFlow::UndoneFromDiskFrom; ++line) // a CR LF is one character
        ours += "line " + QByteArray::number(line) + "\r\n";
    QVERIFY(NoteFiles::write(notesPath(), ours));
    open();
    QTest::keyClicks(&notes(), QStringLiteral("edited "));
    const QString mine = DraftFormat::rawFromPlainText(QString::fromUtf8("edited " + ours).replace("\r\n", "\n"));
    QVERIFY(NoteFiles::write(notesPath(), Theirs));
    m_window->window.reloadAction().trigger();
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(Theirs));
    // Their version is all the text area holds; the user's text is on disk alone.
    QVERIFY(!notes().document()->isModified());
    QVERIFY(!notes().document()->isUndoAvailable());
    QTRY_COMPARE_WITH_TIMEOUT(draftsHolding(mine), 1, DraftsOnDiskMs);
    QTest::keyClicks(&notes(), QStringLiteral("x"));
    if (undo == "saved")
        QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);

    const auto undoByMenu = [this] {
        bool triggered = false;
        QTimer::singleShot(0, &notes(), [&triggered] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            auto *entry = menu ? menu->findChild<QAction *>(QStringLiteral("edit-undo")) : nullptr;
            if (entry && entry->isEnabled()) {
                entry->trigger();
                triggered = true;
            }
            if (menu)
                menu->close();
        });
        const QPoint inside = notes().viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, notes().viewport()->mapToGlobal(inside));
        QCoreApplication::sendEvent(notes().viewport(), &event);
        m_window->window.activateWindow(); // the menu had it
        return triggered && QTest::qWaitForWindowActive(&m_window->window);
    };
    // The edit made to theirs is undone first, as any edit.
    if (undo == "menu")
        QVERIFY(undoByMenu());
    else
        QTest::keyClick(&notes(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes().note().text(), QString::fromUtf8(Theirs));
    if (undo == "gone") {
        const QDir drafts(m_window->test.ownState->filePath("quillet"));
        for (const QString &name : drafts.entryList({"*.draft"}, QDir::Files))
            QVERIFY(QFile::remove(drafts.filePath(name)));
    }
    if (undo == "menu")
        QVERIFY(undoByMenu());
    else
        QTest::keyClick(&notes(), Qt::Key_Z, Qt::ControlModifier);
    if (undo == "saved") {
        QVERIFY(!notes().note().intake().busy());
        QCOMPARE(notes().note().text(), QString::fromUtf8(Theirs));
        QCOMPARE(m_window->test.messages->errors, QStringList());
        return;
    }
    if (undo == "gone") {
        QCOMPARE(m_window->test.messages->errors.size(), 1);
        QVERIFY2(m_window->test.messages->errors[0].contains("could not be read back"),
                 qPrintable(m_window->test.messages->errors[0]));
        QCOMPARE(notes().note().text(), QString::fromUtf8(Theirs));
        QVERIFY(!notes().document()->isModified());
        return;
    }
    if (undo == "closed") {
        QVERIFY(notes().note().intake().busy());
        const std::shared_ptr<QTemporaryDir> state = m_window->test.ownState;
        m_window.reset();
        QCOMPARE(draftsHolding(*state, mine), 1); // for the next start to offer
        return;
    }
    QTRY_VERIFY(!notes().note().intake().busy());
    QCOMPARE(notes().document()->toRawText(), mine);
    QVERIFY(notes().document()->isModified());
    // The window's own draft holds it now, in place of the one it was set aside in.
    QTRY_COMPARE_WITH_TIMEOUT(draftsHolding(mine), 1, DraftsOnDiskMs);
    QCOMPARE(QDir(m_window->test.ownState->filePath("quillet")).entryList({"*.draft"}, QDir::Files).size(), 1);
    // Once: nothing more to undo.
    QTest::keyClick(&notes(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!notes().note().intake().busy());
    QCOMPARE(notes().document()->toRawText(), mine);
    // Saved as the user's text, over theirs, without a question.
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), "edited " + ours);
    QTRY_COMPARE(draftsHolding(mine), 0);
}

void TestOutsideChanges::everyTextSetAsideStaysWithinReach_data()
{
    QTest::addColumn<bool>("large"); // kept on disk alone, not in the undo history too
    QTest::addColumn<QString>("then");
    QTest::newRow("large, Load Theirs twice") << true << "load again";
    QTest::newRow("small, Load Theirs twice") << false << "load again";
    QTest::newRow("large, a version followed") << true << "followed";
    QTest::newRow("small, a version followed") << false << "followed";
}

void TestOutsideChanges::everyTextSetAsideStaysWithinReach()
{
    QFETCH(bool, large);
    QFETCH(QString, then);
    const auto sized = [large](QByteArray text) {
        while (large && text.size() <= OutsideFlow::UndoneFromDiskFrom)
            text += "line " + QByteArray::number(text.size()) + '\n';
        return text;
    };
    const QByteArray ours = sized(Ours), theirs = sized(Theirs);
    QVERIFY(NoteFiles::write(notesPath(), ours));
    open();
    const auto raw = [](const QByteArray &plain) { return DraftFormat::rawFromPlainText(QString::fromUtf8(plain)); };
    QStringList set; // the texts Load Theirs takes out of the window, edited
    QTest::keyClicks(&notes(), QStringLiteral("edited "));
    set << raw("edited " + ours);
    QVERIFY(NoteFiles::write(notesPath(), theirs));
    m_window->window.reloadAction().trigger();
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(theirs));
    const QByteArray second = "their second version\n";
    if (then == "load again") {
        notes().moveCursor(QTextCursor::Start);
        QTest::keyClicks(&notes(), QStringLiteral("mine "));
        set << raw("mine " + theirs);
        QVERIFY(NoteFiles::write(notesPath(), second));
        m_window->window.reloadAction().trigger();
    } else {
        QVERIFY(NoteFiles::write(notesPath(), second)); // followed as it comes
    }
    QTRY_COMPARE(notes().note().text(), QString::fromUtf8(second));
    QVERIFY(!notes().document()->isModified());

    // Ctrl+Z, again and again, brings back each of them.
    QStringList seen;
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&notes(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!notes().note().intake().busy());
        seen << notes().document()->toRawText();
    }
    for (const QString &text : std::as_const(set))
        QVERIFY2(seen.contains(text), qPrintable(text.left(40)));
    QCOMPARE(m_window->test.messages->errors, QStringList());

    // Closed unsaved, the window leaves each for the next start, which offers them all.
    const std::shared_ptr<QTemporaryDir> state = m_window->test.ownState;
    m_window.reset();
    for (const QString &text : std::as_const(set))
        QVERIFY(draftsHolding(*state, text) >= 1);
    LoadedWindow next(m_folder->path(), state->filePath("quillet"));
    QVERIFY(next.waitForNote());
    QCOMPARE(next.test.messages->questions.size(), 1);
    const QString restored = next.window.noteEdit().document()->toRawText();
    for (const QString &text : std::as_const(set))
        QVERIFY2(restored.contains(text), qPrintable(text.left(40)));
}

void TestOutsideChanges::noteThatCannotBeWatchedIsSaidOnce()
{
    // The system watches only what the user may read: a folder the user may enter
    // and write but not list is not watched (as no path is once the system's limit
    // on watches is reached).
    QVERIFY(chown(QFile::encodeName(m_folder->path()), ActingAsNobody::actingUser(), gid_t(-1)) == 0);
    QVERIFY(chown(QFile::encodeName(notesPath()), ActingAsNobody::actingUser(), gid_t(-1)) == 0);
    QVERIFY(QFile::setPermissions(m_folder->path(), QFile::WriteOwner | QFile::ExeOwner));
    ActingAsNobody nobody;
    open();
    const QStringList &errors = m_window->test.messages->errors;
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains("only when you save") && errors[0].contains(m_folder->path()), qPrintable(errors[0]));
    QCOMPARE(m_window->test.messages->awayFromTheWindow, 0);

    // A change the watch still sees takes the paths again, and fails again: nothing
    // more is said. The save still asks before replacing the change.
    QTest::keyClicks(&notes(), QStringLiteral("edited "));
    QVERIFY(NoteFiles::replaceByRename(notesPath(), Theirs));
    QTRY_VERIFY(QToolTip::isVisible());
    QTest::keyClick(&notes(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->test.messages->questions.size(), 1);
    QCOMPARE(NoteFiles::read(notesPath()), Theirs);
    QCOMPARE(errors.size(), 1);
}

QTEST_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
