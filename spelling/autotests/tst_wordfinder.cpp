// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/wordfinder.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which words of a line the dictionary is asked about.
class TestWordFinder : public QObject
{
    Q_OBJECT

private slots:
    void findsTheWordsWorthChecking_data();
    void findsTheWordsWorthChecking();
};

void TestWordFinder::findsTheWordsWorthChecking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("spaces and punctuation") << QStringLiteral("The cat, sat.  On (the) mat!")
                                            << QStringList{u"The"_s, u"cat"_s, u"sat"_s, u"On"_s, u"the"_s, u"mat"_s};
    QTest::newRow("apostrophes join") << QStringLiteral("don't it\u2019s dogs'")
                                      << QStringList{u"don't"_s, u"it\u2019s"_s, u"dogs"_s};
    QTest::newRow("hyphens part") << QStringLiteral("well-known") << QStringList{u"well"_s, u"known"_s};
    QTest::newRow("line breaks") << QStringLiteral("one\u2029two\u2028three")
                                 << QStringList{u"one"_s, u"two"_s, u"three"_s};
    QTest::newRow("other scripts") << QStringLiteral("Straße café Москва αβγ")
                                   << QStringList{u"Straße"_s, u"café"_s, u"Москва"_s, u"αβγ"_s};
    QTest::newRow("unspaced scripts left alone") << QStringLiteral("日本語 ภาษาไทย word") << QStringList{u"word"_s};
    QTest::newRow("numbers") << QStringLiteral("12 3.5 1,000 2nd") << QStringList{};
    QTest::newRow("digits in words") << QStringLiteral("mp3 B2B x86_64 ok") << QStringList{u"ok"_s};
    QTest::newRow("capitals") << QStringLiteral("NASA I A and USB-C") << QStringList{u"and"_s};
    QTest::newRow("mail and web addresses")
        << QStringLiteral("mail me@exmaple.org or https://exmaple.org/pagge www.exmaple.com now")
        << QStringList{u"mail"_s, u"or"_s, u"now"_s};
    QTest::newRow("a local mail address")
        << QStringLiteral("write to root@localhst") << QStringList{u"write"_s, u"to"_s};
    QTest::newRow("paths and dotted names")
        << QStringLiteral("see /usr/shaer/dok and notez.txt") << QStringList{u"see"_s, u"and"_s};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("word at the very end") << QStringLiteral("lastwrd") << QStringList{u"lastwrd"_s};
}

void TestWordFinder::findsTheWordsWorthChecking()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    for (const WordFinder::Word &word : WordFinder::words(text))
        found.append(text.sliced(word.start, word.length));
    QCOMPARE(found, words);
}

QTEST_APPLESS_MAIN(TestWordFinder)
#include "tst_wordfinder.moc"
