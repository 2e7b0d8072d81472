// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/progressbar.h"

#include <QAccessible>
#include <QTest>

// The progress bar's Value, between its Min and Max.
class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void progressBarRange_data();
    void progressBarRange();
    void screenReaderGetsNoValue();
};

void TestProgressBar::progressBarRange_data()
{
    QTest::addColumn<float>("value");

    QTest::newRow("minimum") << 0.0f;
    QTest::newRow("half") << 50.0f;
    QTest::newRow("a fraction") << 33.25f;
    QTest::newRow("maximum") << 100.0f;
}

void TestProgressBar::progressBarRange()
{
    QFETCH(float, value);

    ProgressBar bar(0, 100);
    QVERIFY(!bar.isTextVisible());
    bar.setExactValue(value);
    QCOMPARE(bar.exactValue(), value);
    QCOMPARE(bar.value(), qRound(value));
}

// The accessibility bridge passes a value change on only from an accessible with a
// value, which Orca reads out as percentages: the bar is a named progress bar without one.
void TestProgressBar::screenReaderGetsNoValue()
{
    ProgressBar bar(0, 100);
    bar.setAccessibleName(QStringLiteral("Save progress"));
    bar.setExactValue(50);
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::ProgressBar);
    QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Save progress"));
    QVERIFY(!seen->valueInterface());
}

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
