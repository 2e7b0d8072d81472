// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/version.h"
#include "app/windowparts.h"
#include "controls/commandbutton.h"
#include "controls/focuswatch.h"
#include "controls/frame.h"
#include "controls/progressbar.h"
#include "controls/textbox.h"
#include "conventions/colorvalue.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/toolkitfont.h"
#include "testseams.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controlGeometry_data();
    void controlGeometry();
    void lookAtStart();
    void longLinesWrapAtTheTextAreasWidth();
    void aLineWithNoSpaceWrapsAnywhere();
    void tabOrder();
    void clockRunsFromStart();
    void screenReaderNames();
    void aSaveFillsTheBarAndEmptiesIt();

    void mousePressTurnsTheButtonGreenBeforeItsClick();
    void tabShowsTheFocusLookAndLeavingRestoresIt();
    void windowDeactivationChangesNothing();
    void lookAfterLeavingIsTheLookAtStart();
    void undoAndRedoReachTheTextAreaFromAnyControl();

private:
    QTemporaryDir m_folder;
    TestSeams m_test;
    std::unique_ptr<WindowParts> m_parts;
    MainWindow *m_window = nullptr;
    QString m_labelAtShow;
};

void TestMainWindow::initTestCase()
{
    ToolkitFont::useDefaultFont();
}

void TestMainWindow::init()
{
    m_parts = std::make_unique<WindowParts>(m_test.make(m_folder.path()));
    m_window = &m_parts->window();
    m_window->show();
    m_labelAtShow = m_window->clockLabel().text();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestMainWindow::cleanup()
{
    m_parts.reset();
    QFile::remove(m_folder.filePath(QStringLiteral("Notes.txt"))); // what a test saved
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quillet v" QUILLET_VERSION " By: Dravik"));
    QCOMPARE(m_window->size(), QSize(438, 414));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestMainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry"); // pixels at 96 dpi

    QTest::newRow("view") << "WebBrowser1"
                          << "Form1" << QRect(448, 72, 113, 113);
    QTest::newRow("text area") << "Notes1"
                               << "Form1" << QRect(16, 24, 410, 321);
    QTest::newRow("frame") << "Notes"
                           << "Form1" << QRect(5, 1, 427, 409);
    QTest::newRow("Clear All") << "Command2"
                               << "Notes" << QRect(216, 352, 65, 25);
    QTest::newRow("progress bar") << "ProgressBar1"
                                  << "Notes" << QRect(8, 383, 408, 13);
    QTest::newRow("Save Changes") << "Command1"
                                  << "Notes" << QRect(288, 352, 121, 25);
    QTest::newRow("clock") << "Label1"
                           << "Notes" << QRect(9, 355, 81, 17);
}

void TestMainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);

    QCOMPARE(m_window->logicalDpiX(), 96);
    auto *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
}

void TestMainWindow::lookAtStart()
{
    MainWindow &w = *m_window;
    QCOMPARE(w.notesFrame().title(), QStringLiteral("Notes"));
    QCOMPARE(w.saveButton().text(), QStringLiteral("Save Changes"));
    QCOMPARE(w.clearButton().text(), QStringLiteral("Clear All"));

    // The text area covers the frame's upper part: what lies there is the text area's.
    const QPoint inBoth = w.noteEdit().geometry().center();
    QVERIFY(w.notesFrame().geometry().contains(inBoth));
    QVERIFY(w.noteEdit().isAncestorOf(w.childAt(inBoth)));

    // The tool tips' colours, and a vertical scroll bar even for an empty note.
    QCOMPARE(w.noteEdit().palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
    QVERIFY(w.noteEdit().verticalScrollBar()->isVisible());
    // Text is set letter by letter, as the controls draw it: no kerning pairs.
    const QFontMetricsF metrics(w.noteEdit().font());
    for (const QString &pair : {QStringLiteral("To"), QStringLiteral("AV")})
        QCOMPARE(metrics.horizontalAdvance(pair),
                 metrics.horizontalAdvance(pair.left(1)) + metrics.horizontalAdvance(pair.mid(1)));
}

void TestMainWindow::longLinesWrapAtTheTextAreasWidth()
{
    TextBox &notes = m_window->noteEdit();
    notes.setPlainText(QStringLiteral("a line of words much longer than the text area is wide ").repeated(20));
    QTRY_VERIFY(notes.document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(!notes.horizontalScrollBar()->isVisible());
}

void TestMainWindow::aLineWithNoSpaceWrapsAnywhere()
{
    // A pasted key or blob: a line with no place to break, then words after it.
    TextBox &notes = m_window->noteEdit();
    const QString blob = QStringLiteral("Zq7").repeated(2000);
    const QString words = QStringLiteral("a line of words much longer than the text area is wide ").repeated(20);
    notes.setPlainText(blob + u'\n' + words);
    const QTextBlock first = notes.document()->firstBlock();
    QTRY_VERIFY(first.layout()->lineCount() > 1);
    QVERIFY(!notes.horizontalScrollBar()->isVisible());
    QCOMPARE(notes.document()->blockCount(), 2); // the text keeps its lines
    QCOMPARE(first.text(), blob);
    // The words still break between words, not within one.
    const QTextBlock second = first.next();
    QVERIFY(second.layout()->lineCount() > 1);
    for (int line = 1; line < second.layout()->lineCount(); ++line) {
        const int start = second.layout()->lineAt(line).textStart();
        QVERIFY2(words.at(start - 1) == u' ', qPrintable(words.mid(start - 5, 10)));
    }
}

void TestMainWindow::tabOrder()
{
    MainWindow &w = *m_window;
    const QList<QWidget *> expected = {&w.saveButton(), &w.clearButton(), &w.noteEdit(), &w.saveButton()};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::clockRunsFromStart()
{
    // "Label1" is never seen: the label is already empty when the window shows.
    QCOMPARE(m_labelAtShow, QString());
    QCOMPARE(m_window->clockTimer().interval(), 100);
    QVERIFY(m_window->clockTimer().isTicking());
    QTRY_COMPARE(m_window->clockLabel().text(), QStringLiteral("13:45:07"));

    // A change of the clock shows at the next tick.
    m_test.clock->time = QTime(8, 5, 59);
    QTRY_COMPARE(m_window->clockLabel().text(), QStringLiteral("08:05:59"));
}

namespace {

bool looksFocused(const CommandButton &button)
{
    return button.text() == QStringLiteral("Saved!!") && button.palette().color(QPalette::Button) == QColor(0, 192, 0)
           && button.font().family() == QStringLiteral("newBold");
}

bool looksOrdinary(const CommandButton &button)
{
    return button.text() == QStringLiteral("Save Changes")
           && button.palette().color(QPalette::Button) == QApplication::palette().color(QPalette::Button)
           && button.font().family() == QStringLiteral("MS Sans Serif");
}

} // namespace

void TestMainWindow::mousePressTurnsTheButtonGreenBeforeItsClick()
{
    CommandButton &button = m_window->saveButton();
    const QFont before = button.font();
    bool greenAtClick = false;
    connect(&button, &QPushButton::clicked, this, [&] { greenAtClick = looksFocused(button); });

    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(looksFocused(button));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QVERIFY(greenAtClick);

    // Only the face changed.
    QCOMPARE(button.font().pointSizeF(), before.pointSizeF());
    QCOMPARE(button.font().weight(), before.weight());
    QCOMPARE(button.font().italic(), before.italic());
}

void TestMainWindow::tabShowsTheFocusLookAndLeavingRestoresIt()
{
    MainWindow &w = *m_window;
    QSignalSpy got(&w.saveButtonFocus(), &FocusWatch::gotFocus);
    QSignalSpy lost(&w.saveButtonFocus(), &FocusWatch::lostFocus);

    QTest::keyClick(&w.noteEdit(), Qt::Key_Tab);
    QVERIFY(looksFocused(w.saveButton()));

    // A second click on the focused button raises no second focus event.
    QTest::mouseClick(&w.saveButton(), Qt::LeftButton);
    QCOMPARE(got.count(), 1);

    QTest::mouseClick(w.noteEdit().viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &w.noteEdit());
    QVERIFY(looksOrdinary(w.saveButton()));
    QCOMPARE(lost.count(), 1);

    // Leaving for "Clear All" restores it as well.
    QTest::keyClick(&w.noteEdit(), Qt::Key_Tab);
    QVERIFY(looksFocused(w.saveButton()));
    QTest::keyClick(&w.saveButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.clearButton());
    QVERIFY(looksOrdinary(w.saveButton()));
}

void TestMainWindow::windowDeactivationChangesNothing()
{
    MainWindow &w = *m_window;
    QTest::keyClick(&w.noteEdit(), Qt::Key_Tab);
    QSignalSpy got(&w.saveButtonFocus(), &FocusWatch::gotFocus);
    QSignalSpy lost(&w.saveButtonFocus(), &FocusWatch::lostFocus);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.isActiveWindow());
    QVERIFY(looksFocused(w.saveButton()));

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), &w.saveButton());
    QVERIFY(looksFocused(w.saveButton()));
    QCOMPARE(got.count(), 0);
    QCOMPARE(lost.count(), 0);
}

void TestMainWindow::lookAfterLeavingIsTheLookAtStart()
{
    MainWindow &w = *m_window;
    const QImage atStart = w.saveButton().grab().toImage();

    QTest::keyClick(&w.noteEdit(), Qt::Key_Tab);
    QVERIFY(w.saveButton().grab().toImage() != atStart);
    QTest::keyClick(&w.saveButton(), Qt::Key_Tab);

    QCOMPARE(w.saveButton().grab().toImage(), atStart);
}

void TestMainWindow::screenReaderNames()
{
    MainWindow &w = *m_window;
    const auto name
        = [](QWidget &control) { return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name); };
    QCOMPARE(name(w.noteEdit()), QStringLiteral("Notes.txt"));
    QCOMPARE(name(w.clearButton()), QStringLiteral("Clear All"));
    QCOMPARE(name(w.saveProgress()), QStringLiteral("Save progress"));
    QTRY_COMPARE(w.clockLabel().text(), QStringLiteral("13:45:07"));
    // The clock is named for what it is, and gives the time as its description.
    QCOMPARE(name(w.clockLabel()), QStringLiteral("Clock"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.clockLabel())->text(QAccessible::Description),
             QStringLiteral("13:45:07"));
    // The save button is named for what it does, also while it reads "Saved!!".
    QCOMPARE(name(w.saveButton()), QStringLiteral("Save Changes"));
    QTest::keyClick(&w.noteEdit(), Qt::Key_Tab);
    QVERIFY(looksFocused(w.saveButton()));
    QCOMPARE(name(w.saveButton()), QStringLiteral("Save Changes"));
}

void TestMainWindow::aSaveFillsTheBarAndEmptiesIt()
{
    ProgressBar &bar = m_window->saveProgress();
    QList<double> filled;
    const QObject watching; // ends the connection with the test
    connect(&bar, &QProgressBar::valueChanged, &watching,
            [&] { filled << double(bar.value() - bar.minimum()) / (bar.maximum() - bar.minimum()); });
    QTest::mouseClick(&m_window->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(m_test.sound->played.size(), 1);
    QCOMPARE(filled, (QList<double>{0.5, 1.0, 0.0}));
}

void TestMainWindow::undoAndRedoReachTheTextAreaFromAnyControl()
{
    TextBox &notes = m_window->noteEdit();
    QTest::keyClicks(&notes, "keep me");
    // A click on "Clear All" leaves the focus on the button, where undo must still work.
    QTest::mouseClick(&m_window->clearButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &m_window->clearButton());
    QCOMPARE(notes.note().text(), QString());
    QTest::keyClick(&m_window->clearButton(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes.note().text(), QStringLiteral("keep me"));
    QTest::keyClick(&m_window->clearButton(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(notes.note().text(), QString());
    QTest::keyClick(&m_window->saveButton(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&m_window->saveButton(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(notes.note().text(), QString());
    // In the text area, each key acts once.
    QTest::keyClick(&notes, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes.note().text(), QStringLiteral("keep me"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
