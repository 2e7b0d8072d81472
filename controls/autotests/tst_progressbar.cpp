// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/progressbar.h"
#include "files/toolkiterror.h"

#include <QTest>

#include <limits>

// The progress bar's Value, between its Min and Max.
class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void progressBarRange_data();
    void progressBarRange();
};

void TestProgressBar::progressBarRange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("minimum") << 0.0f << true;
    QTest::newRow("half") << 50.0f << true;
    QTest::newRow("a fraction") << 33.25f << true;
    QTest::newRow("maximum") << 100.0f << true;
    QTest::newRow("just below") << -0.001f << false;
    QTest::newRow("just above") << 100.001f << false;
    QTest::newRow("one step past the top") << 150.0f << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false;
}

void TestProgressBar::progressBarRange()
{
    QFETCH(float, value);
    QFETCH(bool, accepted);

    ProgressBar bar(0, 100);
    QVERIFY(!bar.isTextVisible());
    bar.setExactValue(50);
    if (accepted) {
        bar.setExactValue(value);
        QCOMPARE(bar.exactValue(), value);
        QCOMPARE(bar.value(), qRound(value));
    } else {
        QVERIFY_THROWS_EXCEPTION(ToolkitError, bar.setExactValue(value));
        QCOMPARE(bar.exactValue(), 50.0f); // a refused write changes nothing
    }
}

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
