// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/frame.h"

#include <QImage>
#include <QTest>

// The frame: an etched line with its caption set into the top edge.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameSetsItsCaptionIntoItsLine();
};

void TestFrame::frameSetsItsCaptionIntoItsLine()
{
    Frame frame(QStringLiteral("Notes"));
    frame.resize(200, 100);
    const QImage image = frame.grab().toImage();
    const auto at = [&image](int x, int y) { return image.pixel(x, y); };
    const QRgb dark = frame.palette().color(QPalette::Dark).rgb();
    const QRgb light = frame.palette().color(QPalette::Light).rgb();
    const int lineY = frame.fontMetrics().height() / 2;
    const int pastCaption = 6 + frame.fontMetrics().horizontalAdvance(frame.title()) + 20;

    QCOMPARE(at(0, 50), dark); // left edge, etched
    QCOMPARE(at(1, 50), light);
    QCOMPARE(at(198, 50), dark); // right edge, etched
    QCOMPARE(at(199, 50), light);
    QCOMPARE(at(3, lineY), dark); // top edge, before and after the caption
    QCOMPARE(at(pastCaption, lineY), dark);
    // The line stops for the caption: just inside its gap there is only the window.
    QCOMPARE(at(7, lineY), frame.palette().color(QPalette::Window).rgb());
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
