// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/spellchecker.h"

#include "tinydictionaries.h"

#include <QSignalSpy>
#include <QTest>

// The checker over Enchant, with the test's own two dictionaries in place of the
// installed ones.
class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void checksWithTheLanguagesDictionary_data();
    void checksWithTheLanguagesDictionary();
    void suggestsTheDictionarysWords();
    void addedWordsAreKeptInThePersonalList();
    void ignoredWordsAreKnownForThisRunOnly();
    void noDictionaryChecksNothingAndSaysWhy();
    void theLocalePicksTheDictionary_data();
    void theLocalePicksTheDictionary();
};

void TestSpellChecker::checksWithTheLanguagesDictionary_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("en word") << QStringLiteral("en_US") << QStringLiteral("house") << true;
    QTest::newRow("en apostrophe") << QStringLiteral("en_US") << QStringLiteral("don't") << true;
    QTest::newRow("en misspelt") << QStringLiteral("en_US") << QStringLiteral("hosue") << false;
    QTest::newRow("en has no German") << QStringLiteral("en_US") << QStringLiteral("Katze") << false;
    QTest::newRow("de word") << QStringLiteral("de_DE") << QStringLiteral("Katze") << true;
    QTest::newRow("de non-ASCII") << QStringLiteral("de_DE") << QStringLiteral("saß") << true;
    QTest::newRow("de has no English") << QStringLiteral("de_DE") << QStringLiteral("house") << false;
}

void TestSpellChecker::checksWithTheLanguagesDictionary()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, correct);
    TinyDictionaries dictionaries;
    SpellChecker checker;
    QVERIFY(checker.languages().contains(QStringLiteral("en_US")));
    QVERIFY(checker.languages().contains(QStringLiteral("de_DE")));
    // Switching changes the answers: the cache of checked words goes with the language.
    checker.setLanguage(language == QStringLiteral("en_US") ? QStringLiteral("de_DE") : QStringLiteral("en_US"));
    (void)checker.isCorrect(word);
    QSignalSpy changed(&checker, &SpellChecker::changed);
    checker.setLanguage(language);
    QCOMPARE(changed.count(), 1);
    QVERIFY(checker.ready());
    QCOMPARE(checker.problem(), SpellChecker::Problem::None);
    QCOMPARE(checker.isCorrect(word), correct);
}

void TestSpellChecker::suggestsTheDictionarysWords()
{
    TinyDictionaries dictionaries;
    SpellChecker checker;
    checker.setLanguage(QStringLiteral("en_US"));
    const QStringList suggested = checker.suggestions(u"hosue");
    QVERIFY2(!suggested.isEmpty() && suggested.first() == QStringLiteral("house"), qPrintable(suggested.join(u',')));
}

void TestSpellChecker::addedWordsAreKeptInThePersonalList()
{
    TinyDictionaries dictionaries;
    {
        SpellChecker checker;
        checker.setLanguage(QStringLiteral("en_US"));
        QVERIFY(!checker.isCorrect(u"Quillet"));
        QSignalSpy changed(&checker, &SpellChecker::changed);
        checker.addToDictionary(u"Quillet");
        QCOMPARE(changed.count(), 1);
        QVERIFY(checker.isCorrect(u"Quillet"));
    }
    QVERIFY(dictionaries.personalWords(QStringLiteral("en_US")).contains("Quillet"));
    // The next run, and any other program on Enchant, knows it.
    SpellChecker next;
    next.setLanguage(QStringLiteral("en_US"));
    QVERIFY(next.isCorrect(u"Quillet"));
    next.setLanguage(QStringLiteral("de_DE"));
    QVERIFY(!next.isCorrect(u"Quillet"));
}

void TestSpellChecker::ignoredWordsAreKnownForThisRunOnly()
{
    TinyDictionaries dictionaries;
    {
        SpellChecker checker;
        checker.setLanguage(QStringLiteral("en_US"));
        checker.ignore(u"Zorblat");
        QVERIFY(checker.isCorrect(u"Zorblat"));
    }
    QVERIFY(!dictionaries.personalWords(QStringLiteral("en_US")).contains("Zorblat"));
    SpellChecker next;
    next.setLanguage(QStringLiteral("en_US"));
    QVERIFY(!next.isCorrect(u"Zorblat"));
}

void TestSpellChecker::noDictionaryChecksNothingAndSaysWhy()
{
    TinyDictionaries dictionaries;
    SpellChecker checker;
    checker.setLanguage(QStringLiteral("en_US"));
    checker.setLanguage(QStringLiteral("xx_XX"));
    QVERIFY(!checker.ready());
    QCOMPARE(checker.problem(), SpellChecker::Problem::NoDictionary);
    QVERIFY(checker.isCorrect(u"hosue"));
    QVERIFY(checker.suggestions(u"hosue").isEmpty());
}

void TestSpellChecker::theLocalePicksTheDictionary_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("picked");
    const QStringList installed{QStringLiteral("de_AT"), QStringLiteral("de_DE"), QStringLiteral("en_US"),
                                QStringLiteral("fr")};
    QTest::newRow("language and territory") << installed << QStringLiteral("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("language alone") << installed << QStringLiteral("fr_FR") << QStringLiteral("fr");
    QTest::newRow("another territory") << installed << QStringLiteral("en_GB") << QStringLiteral("en_US");
    QTest::newRow("none") << installed << QStringLiteral("es_ES") << QString();
    // Its texts are English, and so is the check.
    QTest::newRow("C") << installed << QStringLiteral("C") << QStringLiteral("en_US");
    QTest::newRow("C, no English") << QStringList{QStringLiteral("de_DE")} << QStringLiteral("C") << QString();
}

void TestSpellChecker::theLocalePicksTheDictionary()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, locale);
    QFETCH(QString, picked);
    QCOMPARE(SpellChecker::languageFor(languages, QLocale(locale)), picked);
}

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
