// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/textsearch.h"

#include <QTest>

// Finding and replacing in a text held whole, as the text area's raw text is.
class TestTextSearch : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void findAll_data();
    void findAll();
};

using TextSearch::Options;

void TestTextSearch::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<Options>("options");
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<bool>("wrapped");

    const Options plain, matchCase{true, false, false}, whole{false, true, false}, back{false, false, true};
    const QString apples = QStringLiteral("Apple apples\u2029pineapple APPLE");
    QTest::newRow("any case") << apples << "apple" << qsizetype(0) << plain << qsizetype(0) << false;
    QTest::newRow("the next one") << apples << "apple" << qsizetype(1) << plain << qsizetype(6) << false;
    QTest::newRow("on the next line") << apples << "apple" << qsizetype(7) << plain << qsizetype(17) << false;
    QTest::newRow("matching case") << apples << "APPLE" << qsizetype(0) << matchCase << qsizetype(23) << false;
    QTest::newRow("whole words") << apples << "apple" << qsizetype(1) << whole << qsizetype(23) << false;
    QTest::newRow("round the end") << apples << "apples" << qsizetype(7) << plain << qsizetype(6) << true;
    QTest::newRow("backwards") << apples << "apple" << qsizetype(17) << back << qsizetype(6) << false;
    QTest::newRow("backwards round the start") << apples << "pine" << qsizetype(5) << back << qsizetype(13) << true;
    QTest::newRow("nowhere") << apples << "pear" << qsizetype(0) << plain << qsizetype(-1) << false;
    QTest::newRow("an empty note") << QString() << "apple" << qsizetype(0) << plain << qsizetype(-1) << false;
    QTest::newRow("nothing to find") << apples << QString() << qsizetype(0) << plain << qsizetype(-1) << false;
    QTest::newRow("at the very end") << QString(100000, u'x') + "end"
                                     << "end" << qsizetype(0) << plain << qsizetype(100000) << false;
    // A letter outside the first plane is one letter of a word, not a boundary.
    QTest::newRow("a word next to an emoji letter")
        << QStringLiteral("\U0001D49Cword word") << "word" << qsizetype(0) << whole << qsizetype(7) << false;
    QTest::newRow("an emoji found whole") << QStringLiteral("a \U0001F36E b") << QStringLiteral("\U0001F36E")
                                          << qsizetype(0) << whole << qsizetype(2) << false;
}

void TestTextSearch::find()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(qsizetype, from);
    QFETCH(Options, options);
    QFETCH(qsizetype, at);
    QFETCH(bool, wrapped);
    const TextSearch::Found found = TextSearch::find(text, what, from, options);
    QCOMPARE(found.at, at);
    QCOMPARE(found.wrapped, wrapped);
}

void TestTextSearch::findAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QList<qsizetype>>("found");

    const QString text = QStringLiteral("cat Cat concat\u2029cat");
    QTest::newRow("any case") << text << Options{} << QList<qsizetype>{0, 4, 11, 15};
    QTest::newRow("matching case") << text << Options{true, false, false} << QList<qsizetype>{0, 11, 15};
    QTest::newRow("whole words") << text << Options{false, true, false} << QList<qsizetype>{0, 4, 15};
    QTest::newRow("backwards is ignored") << text << Options{true, false, true} << QList<qsizetype>{0, 11, 15};
    QTest::newRow("none") << QStringLiteral("dog") << Options{} << QList<qsizetype>{};
}

void TestTextSearch::findAll()
{
    QFETCH(QString, text);
    QFETCH(Options, options);
    QFETCH(QList<qsizetype>, found);
    QCOMPARE(TextSearch::findAll(text, u"cat", options), found);
}

QTEST_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
