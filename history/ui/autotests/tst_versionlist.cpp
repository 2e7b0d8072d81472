// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/versionlist.h"

#include <QHeaderView>
#include <QLocale>
#include <QTest>
#include <QTreeView>

// The history box's list of versions.
class TestVersionList : public QObject
{
    Q_OBJECT

private slots:
    void whenInWords_data();
    void whenInWords();
    void thousandsListedReadingOnlyTheRowsShown();
};

void TestVersionList::whenInWords_data()
{
    QTest::addColumn<QDateTime>("replaced");
    QTest::addColumn<QString>("words");
    QTest::newRow("today") << QDateTime(QDate(2026, 12, 25), QTime(0, 0, 5)) << "Today, 00:00:05";
    QTest::newRow("yesterday") << QDateTime(QDate(2026, 12, 24), QTime(23, 59, 59)) << "Yesterday, 23:59:59";
    const QDateTime older(QDate(2026, 12, 23), QTime(14, 5, 7));
    QTest::newRow("earlier: the locale's date and time") << older << QLocale().toString(older, QLocale::ShortFormat);
}

void TestVersionList::whenInWords()
{
    QFETCH(QDateTime, replaced);
    QFETCH(QString, words);
    const QDateTime now(QDate(2026, 12, 25), QTime(9, 30, 0));
    QCOMPARE(VersionList::when(replaced.toUTC(), now), words);
}

void TestVersionList::thousandsListedReadingOnlyTheRowsShown()
{
    QStringList read;
    VersionList list([&read](const QString &path) {
        read << path;
        return QStringLiteral("line of ") + path;
    });
    QList<VersionList::Entry> entries;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 5000; ++i)
        entries.append({QString::number(i), now.addSecs(-i), 1000 + i});
    list.setEntries(entries, now);
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&list);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(list.rowCount(), 5000);
    QCOMPARE(list.index(0, VersionList::FirstLineColumn).data().toString(), QStringLiteral("line of 0"));
    QCOMPARE(list.index(3, VersionList::Size).data().toString(), QLocale().formattedDataSize(1003));
    QVERIFY2(read.size() < 100, qPrintable(QString::number(read.size())));
    view.scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(read.contains(QStringLiteral("4999")));
}

QTEST_MAIN(TestVersionList)
#include "tst_versionlist.moc"
