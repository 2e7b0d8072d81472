// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

// The keys the desktop gives every program: Shift+F10 for the context menu, Ctrl+Q
// to end.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void shiftF10OpensTheContextMenuAtTheCursor_data();
    void shiftF10OpensTheContextMenuAtTheCursor();
    void ctrlQClosesAsTheCloseBoxDoes_data();
    void ctrlQClosesAsTheCloseBoxDoes();
};

namespace {

// Counts the close events a window gets: what its close box sends it.
class CloseWatch : public QObject
{
public:
    int closes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TestKeys::shiftF10OpensTheContextMenuAtTheCursor_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Shift+F10") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("F10 alone") << Qt::KeyboardModifiers() << false;
}

void TestKeys::shiftF10OpensTheContextMenuAtTheCursor()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(folder.filePath("Notes.txt"), "first line\nsecond line\nthird line\n"));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    TextBox &notes = loaded.window.noteEdit();
    QTextCursor cursor = notes.textCursor();
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 6);
    notes.setTextCursor(cursor);
    const QPoint cursorAt = notes.mapToGlobal(notes.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());

    // The menu runs its own event loop: it is read and closed from there.
    bool looked = false;
    QStringList entries;
    QPoint menuAt;
    QTimer::singleShot(0, &loaded.window, [&] {
        looked = true;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                entries << action->text();
            menuAt = menu->pos();
            menu->close();
        }
    });
    QTest::keyClick(&notes, Qt::Key_F10, modifiers);
    QTRY_VERIFY(looked);
    if (!opens) {
        QCOMPARE(entries, QStringList());
        QCOMPARE(notes.toPlainText(), QStringLiteral("first line\nsecond line\nthird line\n"));
        return;
    }
    // Qt's own entries, and the window's after them.
    const auto has = [&entries](const QString &start) {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&](const QString &entry) { return entry.startsWith(start); });
    };
    QVERIFY2(has(QStringLiteral("Select All")) && has(QStringLiteral("Find…"))
                 && has(QStringLiteral("Reload from Disk")),
             qPrintable(entries.join(u'|')));
    // At the text cursor, as the Menu key's menu (Qt sets it off by a pixel or so).
    QVERIFY2((menuAt - cursorAt).manhattanLength() <= 4, qPrintable(QStringLiteral("menu at %1,%2; cursor at %3,%4")
                                                                        .arg(menuAt.x())
                                                                        .arg(menuAt.y())
                                                                        .arg(cursorAt.x())
                                                                        .arg(cursorAt.y())));
}

void TestKeys::ctrlQClosesAsTheCloseBoxDoes_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the text area") << QStringLiteral("Notes1");
    QTest::newRow("on a button") << QStringLiteral("Command2");
}

// Ctrl+Q ends the program as the close box does: the window gets the close event
// that ends the event loop; the unsaved text stays unsaved, kept as a draft that the
// next start offers, and nothing is asked.
void TestKeys::ctrlQClosesAsTheCloseBoxDoes()
{
    QFETCH(QString, focus);
    QTemporaryDir folder;
    QTemporaryDir state;
    const QString notesPath = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(notesPath, "kept\n"));
    {
        LoadedWindow loaded(folder.path(), state.filePath("quillet"));
        QVERIFY(loaded.waitForNote());
        QTest::keyClicks(&loaded.window.noteEdit(), "unsaved ");
        CloseWatch closes;
        loaded.window.installEventFilter(&closes);
        auto *target = loaded.window.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(closes.closes, 1);
        QVERIFY(!loaded.window.isVisible());
        QCOMPARE(loaded.test.messages->questions, QStringList());
        QCOMPARE(loaded.test.messages->errors, QStringList());
    }
    QCOMPARE(NoteFiles::read(notesPath), QByteArray("kept\n"));
    LoadedWindow next(folder.path(), state.filePath("quillet"));
    QVERIFY(next.waitForNote());
    QCOMPARE(next.test.messages->questions.size(), 1);
    QCOMPARE(next.window.note().text(), QStringLiteral("unsaved kept\n"));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
