// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/toolkittimer.h"

#include <QSignalSpy>
#include <QTest>

// The timer's rules: Enabled, Interval and when it ticks.
class TestToolkitTimer : public QObject
{
    Q_OBJECT

private slots:
    void timerRules();
};

void TestToolkitTimer::timerRules()
{
    ToolkitTimer timer;
    QSignalSpy ticks(&timer, &ToolkitTimer::ticked);

    // A new timer is enabled with interval 0: silent.
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isTicking());
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // Writing the interval while enabled starts it.
    timer.setInterval(10);
    QTRY_VERIFY(ticks.count() >= 2);

    // Writing Enabled false stops it.
    timer.setEnabled(false);
    QVERIFY(!timer.isTicking());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // An interval written while disabled starts nothing; enabling then does.
    timer.setInterval(20);
    QVERIFY(!timer.isTicking());
    timer.setEnabled(true);
    QTRY_VERIFY(ticks.count() >= 1);

    // Interval 0 silences an enabled timer, and enabling it again starts nothing.
    timer.setInterval(0);
    timer.setEnabled(true);
    QVERIFY(!timer.isTicking());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
}

QTEST_MAIN(TestToolkitTimer)
#include "tst_toolkittimer.moc"
