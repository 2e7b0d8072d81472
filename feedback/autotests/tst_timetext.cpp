// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/timetext.h"

#include <QLocale>
#include <QTest>

// The clock's time of day as text, in the user's time format.
class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    void timeTextHasSecondsAndNoZone_data();
    void timeTextHasSecondsAndNoZone();
};

void TestTimeText::timeTextHasSecondsAndNoZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << QLocale::c() << QStringLiteral("13:45:07");
    QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("1:45:07 PM");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("13:45:07");
    // The zone stands in brackets, which go with it.
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QStringLiteral("13:45:07");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("13:45:07");
}

void TestTimeText::timeTextHasSecondsAndNoZone()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(TimeText::toText(QTime(13, 45, 7), locale), expected);
}

QTEST_MAIN(TestTimeText)
#include "tst_timetext.moc"
