// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/textzoom.h"
#include "app/windowparts.h"
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "testseams.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

// The text area's zoom: by key and by Ctrl with the wheel, in steps between bounds,
// the text area's font alone, and kept for the next start.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void keysAndWheelZoomTheTextAreaOnly();
    void sizeIsKeptForTheNextStart();
};

namespace {

qreal pointSize(MainWindow &window)
{
    return window.noteEdit().font().pointSizeF();
}

void wheel(TextBox &notes, int angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(notes.viewport()->rect().center());
    QWheelEvent event(at, notes.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(notes.viewport(), &event);
}

} // namespace

void TestZoom::keysAndWheelZoomTheTextAreaOnly()
{
    QTemporaryDir folder;
    TestSeams test;
    WindowParts parts(test.make(folder.path()));
    MainWindow &window = parts.window();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TextBox &notes = window.noteEdit();
    const qreal start = pointSize(window);
    const QFont buttons = window.saveButton().font();

    QTest::keyClick(&notes, Qt::Key_Plus, Qt::ControlModifier);
    const qreal larger = pointSize(window);
    QVERIFY(larger > start);
    QTest::keyClick(&notes, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(pointSize(window) > larger);
    QTest::keyClick(&notes, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(pointSize(window), larger);
    // The keypad's keys zoom too, and type nothing into the note.
    QTest::sendKeyEvent(QTest::Click, &notes, Qt::Key_Plus, QStringLiteral("+"),
                        Qt::ControlModifier | Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, &notes, Qt::Key_Minus, QStringLiteral("-"),
                        Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(pointSize(window), larger);
    QCOMPARE(notes.note().text(), QString());

    // Never past the bounds, however far it is asked to go.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&notes, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(pointSize(window), TextZoom::Largest);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&notes, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(pointSize(window), TextZoom::Smallest);
    // Ctrl with the wheel, a notch a step; without Ctrl it scrolls.
    wheel(notes, 2 * 120, Qt::ControlModifier);
    QCOMPARE(pointSize(window), TextZoom::Smallest + 2);
    wheel(notes, 120, Qt::NoModifier);
    QCOMPARE(pointSize(window), TextZoom::Smallest + 2);
    // Ctrl+0 from anywhere in the window: the window's own font again.
    QTest::keyClick(&window.saveButton(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(pointSize(window), start);
    QCOMPARE(window.saveButton().font(), buttons);
}

void TestZoom::sizeIsKeptForTheNextStart()
{
    QTemporaryDir folder;
    TestSeams first;
    first.settingsPath = folder.filePath("quillet.conf");
    qreal zoomed = 0;
    {
        WindowParts parts(first.make(folder.path()));
        MainWindow &window = parts.window();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window.noteEdit(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&window.noteEdit(), Qt::Key_Plus, Qt::ControlModifier);
        zoomed = pointSize(window);
    }
    TestSeams second;
    second.settingsPath = first.settingsPath;
    WindowParts parts(second.make(folder.path()));
    MainWindow &window = parts.window();
    QCOMPARE(pointSize(window), zoomed);
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
