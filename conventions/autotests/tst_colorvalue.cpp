// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/colorvalue.h"

#include <QColor>
#include <QTest>

// Colour values: direct colours and references to the system's colours.
class TestColorValue : public QObject
{
    Q_OBJECT

private slots:
    void colorValue_data();
    void colorValue();
};

void TestColorValue::colorValue_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("black") << quint32(0x00000000) << QColor(0, 0, 0);
    QTest::newRow("red in the low byte") << quint32(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("green") << quint32(0x0000C000) << QColor(0, 192, 0);
    QTest::newRow("blue in the third byte") << quint32(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("mixed") << quint32(0x00123456) << QColor(0x56, 0x34, 0x12);
    QTest::newRow("button face") << quint32(0x8000000F) << QColor(10, 20, 30);
    QTest::newRow("info background") << quint32(0x80000018) << QColor(250, 240, 200);
}

void TestColorValue::colorValue()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::ToolTipBase, QColor(250, 240, 200));
    QCOMPARE(ColorValue::toQColor(value, palette), expected);
}

QTEST_MAIN(TestColorValue)
#include "tst_colorvalue.moc"
