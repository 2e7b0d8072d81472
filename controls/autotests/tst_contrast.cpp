// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/contrast.h"

#include <QTest>

// Contrast ratios as the accessibility guidelines give them.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void readableOn_data();
    void readableOn();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("expected");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x7f, 0x30, 0x10) << QColor(0x7f, 0x30, 0x10) << 1.0;
    // The lightest grey and the darkest that just pass and just miss 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // Green weighs most in luminance, blue least.
    QTest::newRow("green on black") << QColor(0, 192, 0) << QColor(Qt::black) << 8.54;
    QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
}

void TestContrast::ratio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, expected);
    QVERIFY2(qAbs(Contrast::ratio(one, other) - expected) < 0.01,
             qPrintable(QString::number(Contrast::ratio(one, other))));
}

void TestContrast::readableOn_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("the save button's green") << QColor(0, 192, 0) << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 128) << QColor(Qt::white);
    QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
}

void TestContrast::readableOn()
{
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    QCOMPARE(Contrast::readableOn(background), expected);
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
