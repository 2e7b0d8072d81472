// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "find/ui/finddialog.h"
#include "testseams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

// Find and replace from the keyboard, as the window offers them.
class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    // The reads on Qt's thread pool are over, and its threads gone, before the leak
    // checker looks at the process as it ends.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }
    void init();
    void cleanup() { m_parts.reset(); }
    void findSelectsAndSaysWhatItFound();
    void replaceAllIsOneEdit();
    void escapeStopsALongSearch();
    void whatASearchSaysIsSpokenWhereTheFocusIs_data();
    void whatASearchSaysIsSpokenWhereTheFocusIs();

private:
    QString selected() const { return m_window->noteEdit().textCursor().selectedText(); }
    QString message() const
    {
        for (QLabel *label : m_window->findDialog().findChildren<QLabel *>())
            if (label->accessibleName() == QLatin1String("Search result"))
                return label->text();
        return QStringLiteral("<no search result label>");
    }
    QTemporaryDir m_folder;
    TestSeams m_test;
    std::unique_ptr<WindowParts> m_parts;
    MainWindow *m_window = nullptr;
};

namespace {

QLineEdit *field(FindDialog &box, const QString &name)
{
    for (QLineEdit *edit : box.findChildren<QLineEdit *>())
        if (edit->accessibleName() == name)
            return edit;
    return nullptr;
}

} // namespace

void TestFind::init()
{
    m_test = TestSeams(); // no drafts left by the test before to restore
    m_parts = std::make_unique<WindowParts>(m_test.make(m_folder.path()));
    m_window = &m_parts->window();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_window->note().setText(QStringLiteral("one apple\ntwo apples\nthree pears"));
}

void TestFind::findSelectsAndSaysWhatItFound()
{
    TextBox &notes = m_window->noteEdit();
    FindDialog &box = m_window->findDialog();
    // The selected word fills "Find what".
    QTextCursor cursor = notes.textCursor();
    cursor.setPosition(4);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    notes.setTextCursor(cursor);
    QTest::keyClick(&notes, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(box.isVisible());
    QCOMPARE(box.what(), QStringLiteral("apple"));

    // Enter finds the next one.
    QTRY_VERIFY(QApplication::focusWidget() == field(box, "Find what"));
    QTest::keyClick(field(box, "Find what"), Qt::Key_Return);
    QCOMPARE(notes.textCursor().selectionStart(), 14);
    QCOMPARE(selected(), QStringLiteral("apple"));
    QCOMPARE(message(), QString());
    // Past the end it goes round, and says so.
    QTest::keyClick(field(box, "Find what"), Qt::Key_Return);
    QCOMPARE(notes.textCursor().selectionStart(), 4);
    QVERIFY2(message().contains("end of the note"), qPrintable(message()));
    // Nothing found: said in words, and the selection stays.
    field(box, "Find what")->setText(QStringLiteral("plum"));
    QTest::keyClick(field(box, "Find what"), Qt::Key_Return);
    QCOMPARE(message(), QStringLiteral("Cannot find \"plum\"."));
    QCOMPARE(selected(), QStringLiteral("apple"));

    // Escape closes the box and gives the focus back to the text area; F3 and
    // Shift+F3 then find without it.
    field(box, "Find what")->setText(QStringLiteral("apple"));
    QTest::keyClick(field(box, "Find what"), Qt::Key_Escape);
    QTRY_VERIFY(!box.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), &notes);
    QTest::keyClick(&notes, Qt::Key_F3);
    QCOMPARE(notes.textCursor().selectionStart(), 14);
    QTest::keyClick(&notes, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(notes.textCursor().selectionStart(), 4);
}

void TestFind::replaceAllIsOneEdit()
{
    TextBox &notes = m_window->noteEdit();
    FindDialog &box = m_window->findDialog();
    QTest::keyClick(&notes, Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(box.isVisible());
    field(box, "Find what")->setText(QStringLiteral("APPLE"));
    field(box, "Replace with")->setText(QStringLiteral("fig"));
    QPushButton *replaceAll = nullptr;
    for (QPushButton *button : box.findChildren<QPushButton *>())
        if (button->accessibleName() == QLatin1String("Replace All"))
            replaceAll = button;
    QVERIFY(replaceAll && replaceAll->isVisible());
    QTest::mouseClick(replaceAll, Qt::LeftButton);
    QCOMPARE(notes.note().text(), QStringLiteral("one fig\ntwo figs\nthree pears"));
    QCOMPARE(message(), QStringLiteral("Replaced 2 occurrence(s)."));
    // Unsaved like any edit; one undo takes it all back.
    QVERIFY(notes.document()->isModified());
    notes.undo();
    QCOMPARE(notes.note().text(), QStringLiteral("one apple\ntwo apples\nthree pears"));
    // The search sees the text as it is after the edit.
    notes.moveCursor(QTextCursor::End);
    notes.insertPlainText(QStringLiteral(" apple"));
    QTest::mouseClick(replaceAll, Qt::LeftButton);
    QCOMPARE(notes.note().text(), QStringLiteral("one fig\ntwo figs\nthree pears fig"));
}

void TestFind::escapeStopsALongSearch()
{
    // A slow pace makes a short note take long enough to stop it.
    Seams seams = m_test.make(m_folder.path());
    seams.searchPace = {0, 64, 1, 0};
    m_parts = std::make_unique<WindowParts>(std::move(seams));
    m_window = &m_parts->window();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    TextBox &notes = m_window->noteEdit();
    notes.note().setText(QStringLiteral("apple ").repeated(20000));
    FindDialog &box = m_window->findDialog();
    QTest::keyClick(&notes, Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(box.isVisible());
    field(box, "Find what")->setText(QStringLiteral("apple"));
    field(box, "Replace with")->setText(QStringLiteral("pear"));
    for (QPushButton *button : box.findChildren<QPushButton *>())
        if (button->accessibleName() == QLatin1String("Replace All"))
            QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(message(), QStringLiteral("Searching… Press Esc to stop."));
    QCOMPARE(notes.viewport()->cursor().shape(), Qt::BusyCursor);
    // Escape stops the search, and only the second one closes the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QVERIFY2(message().startsWith("Stopped after replacing") || message() == "Search stopped.", qPrintable(message()));
    QCOMPARE(notes.viewport()->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(!notes.isReadOnly());
    const QString stopped = notes.note().text();
    QVERIFY(stopped.contains(QLatin1String("apple")));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(notes.note().text(), stopped);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!box.isVisible());

    // With the box closed, Escape in the text area stops F3.
    QTRY_COMPARE(QApplication::focusWidget(), &notes);
    notes.moveCursor(QTextCursor::Start);
    QTest::keyClick(&notes, Qt::Key_F3);
    QTRY_COMPARE(notes.viewport()->cursor().shape(), Qt::BusyCursor);
    QTest::keyClick(&notes, Qt::Key_Escape);
    QCOMPARE(notes.viewport()->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(!notes.textCursor().hasSelection());
}

// A screen reader hears what a search says, in the box or after F3, and the focus
// stays where it was.
void TestFind::whatASearchSaysIsSpokenWhereTheFocusIs_data()
{
    QTest::addColumn<bool>("inTheBox");
    QTest::addColumn<bool>("replaceAll");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("keyModifiers");
    QTest::addColumn<QString>("said");

    const int none = Qt::NoModifier;
    QTest::newRow("the box, nothing found") << true << false << "plum" << none << "Cannot find \"plum\".";
    QTest::newRow("the box, past the end")
        << true << false << "apple" << none << "Passed the end of the note; found again from its start.";
    QTest::newRow("the box, Replace All") << true << true << "apple" << none << "Replaced 2 occurrence(s).";
    QTest::newRow("F3, nothing found") << false << false << "plum" << none << "Cannot find \"plum\".";
    QTest::newRow("F3, past the end") << false << false << "apple" << none
                                      << "Passed the end of the note; found again from its start.";
    QTest::newRow("Shift+F3, past the start") << false << false << "apple" << int(Qt::ShiftModifier)
                                              << "Passed the start of the note; found again from its end.";
}

void TestFind::whatASearchSaysIsSpokenWhereTheFocusIs()
{
    QFETCH(bool, inTheBox);
    QFETCH(bool, replaceAll);
    QFETCH(QString, what);
    QFETCH(int, keyModifiers);
    QFETCH(QString, said);

    TextBox &notes = m_window->noteEdit();
    FindDialog &box = m_window->findDialog();
    // From the end of the note going down, and from its start going up, the search goes round.
    notes.moveCursor(keyModifiers == Qt::ShiftModifier ? QTextCursor::Start : QTextCursor::End);
    QTest::keyClick(&notes, replaceAll ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(box.isVisible());
    QTRY_VERIFY(QApplication::focusWidget() == field(box, "Find what"));
    field(box, "Find what")->setText(what);
    QWidget *focus = field(box, "Find what");
    if (!inTheBox) {
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), &notes);
        focus = &notes;
    }
    m_test.spoken.said->clear();
    if (replaceAll) {
        for (QPushButton *button : box.findChildren<QPushButton *>())
            if (button->accessibleName() == QLatin1String("Replace All"))
                QTest::mouseClick(button, Qt::LeftButton);
        focus = QApplication::focusWidget();
    } else {
        QTest::keyClick(focus, inTheBox ? Qt::Key_Return : Qt::Key_F3, Qt::KeyboardModifiers(keyModifiers));
    }
    QTRY_COMPARE(*m_test.spoken.said, QStringList{said});
    QCOMPARE(QApplication::focusWidget(), focus);
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"
