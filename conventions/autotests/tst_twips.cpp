// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/twips.h"

#include <QTest>

// Twips, the unit of every position and size, in pixels.
class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void twips_data();
    void twips();
};

void TestTwips::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("pixels");

    QTest::newRow("15 to a pixel at 96 dpi") << 6570 << 96.0 << 438;
    QTest::newRow("rounds down below a half") << 6142 << 96.0 << 409; // 409.47
    QTest::newRow("rounds a third down") << 140 << 96.0 << 9;         // 9.33
    QTest::newRow("rounds two thirds up") << 6400 << 96.0 << 427;     // 426.67
    QTest::newRow("scaled at 120 dpi") << 1440 << 120.0 << 120;
    QTest::newRow("scaled at 144 dpi") << 375 << 144.0 << 38; // 37.5
    QTest::newRow("zero") << 0 << 96.0 << 0;
}

void TestTwips::twips()
{
    QFETCH(int, twips);
    QFETCH(qreal, dpi);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips, dpi), pixels);
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
