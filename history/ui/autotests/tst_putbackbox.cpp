// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/putbackbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

// The lost-save box comes unasked while the user types: only a key meant for a box
// answers it, never a plain letter.
class TestPutBackBox : public QObject
{
    Q_OBJECT

private slots:
    void onlyKeysMeantForABoxAnswer_data();
    void onlyKeysMeantForABoxAnswer();
    void toldAgainWhileOpen();
};

void TestPutBackBox::onlyKeysMeantForABoxAnswer_data()
{
    QTest::addColumn<QString>("typed");              // plain letters typed into the box first
    QTest::addColumn<int>("key");                    // then this key, if any
    QTest::addColumn<int>("modifiers");              //   with these
    QTest::addColumn<std::optional<bool>>("answer"); // nothing: still open; else whether Put Back
    QTest::newRow("letters of Put Back and Close") << "cappen" << 0 << 0 << std::optional<bool>();
    QTest::newRow("Alt+P") << "pc" << int(Qt::Key_P) << int(Qt::AltModifier) << std::optional<bool>(true);
    QTest::newRow("Alt+C") << "cp" << int(Qt::Key_C) << int(Qt::AltModifier) << std::optional<bool>(false);
    QTest::newRow("Enter, the default") << "" << int(Qt::Key_Return) << 0 << std::optional<bool>(true);
    QTest::newRow("Escape") << "" << int(Qt::Key_Escape) << 0 << std::optional<bool>(false);
}

void TestPutBackBox::onlyKeysMeantForABoxAnswer()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(std::optional<bool>, answer);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PutBackBox box(&window);
    std::optional<bool> answered;
    box.tell(QStringLiteral("Quillet"), QStringLiteral("Your save was replaced."),
             [&answered](bool putBack) { answered = putBack; });
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The user goes to the box.
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (key != 0)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A mnemonic presses its button a moment later, as it shows the press.
    QTRY_COMPARE(answered, answer);
    QTest::qWait(200);
    QCOMPARE(answered, answer);
    QCOMPARE(box.isVisible(), !answer.has_value());
}

// A second loss told while the box is open changes its words, and the answer goes to
// the one told last, once.
void TestPutBackBox::toldAgainWhileOpen()
{
    QWidget window;
    window.show();
    PutBackBox box(&window);
    QStringList answers;
    box.tell(QStringLiteral("Quillet"), QStringLiteral("first"), [&answers](bool) { answers << "first"; });
    box.tell(QStringLiteral("Quillet"), QStringLiteral("second"), [&answers](bool) { answers << "second"; });
    QCOMPARE(box.words().text(), QStringLiteral("second"));
    box.putBackButton().click();
    box.closeButton().click();
    QCOMPARE(answers, QStringList{"second"});
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TestPutBackBox)
#include "tst_putbackbox.moc"
