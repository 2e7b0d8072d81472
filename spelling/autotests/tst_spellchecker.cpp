// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/spellchecker.h"

#include "actingasnobody.h"
#include "tinydictionaries.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The checker over Enchant, with the test's own two dictionaries in place of the
// installed ones.
class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checksWithTheLanguagesDictionary_data();
    void checksWithTheLanguagesDictionary();
    void suggestsTheDictionarysWords();
    void addedWordsAreKeptInThePersonalList();
    void ignoredWordsAreKnownForThisRunOnly();
    void noDictionaryChecksNothingAndSaysWhy();
    void theLocalePicksTheDictionary_data();
    void theLocalePicksTheDictionary();
    void aFolderAnotherUserMayChangeKeepsNoWordList_data();
    void aFolderAnotherUserMayChangeKeepsNoWordList();

private:
    // The system's dictionaries, as the test's own: an English one of a few words.
    QTemporaryDir m_system;
};

void TestSpellChecker::initTestCase()
{
    // Before Enchant first asks: the system's folders are read once.
    const QDir system(m_system.path());
    QVERIFY(system.mkpath("hunspell"));
    QFile aff(system.filePath("hunspell/en_US.aff")), dic(system.filePath("hunspell/en_US.dic"));
    QVERIFY(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    dic.write("2\nhouse\ncat\n");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_system.path()));
}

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

void TestSpellChecker::aFolderAnotherUserMayChangeKeepsNoWordList_data()
{
    // Enchant's folder is "outer/enchant", named by ENCHANT_CONFIG_DIR, or through a
    // link "outer/link", or found as $XDG_CONFIG_HOME/enchant with "outer" for
    // XDG_CONFIG_HOME and "enchant" not made yet.
    QTest::addColumn<int>("outerMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("ofAnotherUser"); // "folder", "link" or none
    QTest::addColumn<QString>("named");         // "folder", "link" or "xdg"
    QTest::addColumn<bool>("kept");

    QTest::newRow("the user's own") << 0755 << 0700 << ""
                                    << "folder" << true;
    QTest::newRow("its group may write") << 0755 << 0770 << ""
                                         << "folder" << false;
    QTest::newRow("others may write") << 0755 << 0777 << ""
                                      << "folder" << false;
    QTest::newRow("open to all, sticky") << 0755 << 01777 << ""
                                         << "folder" << false;
    QTest::newRow("another user's") << 0755 << 0700 << "folder"
                                    << "folder" << false;
    QTest::newRow("in a folder others may write") << 0777 << 0700 << ""
                                                  << "folder" << false;
    QTest::newRow("in a sticky folder, the user's own") << 01777 << 0700 << ""
                                                        << "folder" << true;
    QTest::newRow("through the user's link") << 0755 << 0700 << ""
                                             << "link" << true;
    QTest::newRow("through another user's link") << 01777 << 0700 << "link"
                                                 << "link" << false;
    QTest::newRow("not made yet, in the user's own") << 0755 << 0 << ""
                                                     << "xdg" << true;
    QTest::newRow("not made yet, in one others may write") << 0777 << 0 << ""
                                                           << "xdg" << false;
}

void TestSpellChecker::aFolderAnotherUserMayChangeKeepsNoWordList()
{
    QFETCH(int, outerMode);
    QFETCH(int, folderMode);
    QFETCH(QString, ofAnotherUser);
    QFETCH(QString, named);
    QFETCH(bool, kept);
    if (!ofAnotherUser.isEmpty() && geteuid() != 0)
        QSKIP("only root can give a file to another user");

    QTemporaryDir top;
    const QString outer = top.filePath("outer"), folder = outer + "/enchant", link = outer + "/link";
    // What Enchant would make through a link put in place of the word list.
    const QString throughLink = top.filePath("made-through-a-link");
    QVERIFY(QDir().mkpath(named == "xdg" ? outer : folder));
    if (named != "xdg") {
        if (!kept)
            QVERIFY(QFile::link(throughLink, folder + "/en_US.dic"));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
    }
    if (named == "link")
        QVERIFY(QFile::link("enchant", link));
    if (!ofAnotherUser.isEmpty())
        QVERIFY(::lchown(QFile::encodeName(ofAnotherUser == "link" ? link : folder).constData(), ActingAsNobody::Nobody,
                         gid_t(-1))
                == 0);
    QVERIFY(::chmod(QFile::encodeName(outer).constData(), mode_t(outerMode)) == 0);
    if (named == "xdg") {
        qunsetenv("ENCHANT_CONFIG_DIR");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(outer));
    } else {
        qputenv("ENCHANT_CONFIG_DIR", QFile::encodeName(named == "link" ? link : folder));
    }
    const QByteArray before = qgetenv("ENCHANT_CONFIG_DIR");

    {
        SpellChecker checker;
        QCOMPARE(checker.wordListProblem().isEmpty(), kept);
        // The check runs all the same, on the system's dictionaries at least.
        checker.setLanguage("en_US");
        QVERIFY(checker.ready());
        QVERIFY(checker.isCorrect(u"house"));
        QVERIFY(!checker.isCorrect(u"Quillet"));
        checker.addToDictionary(u"Quillet");
        QVERIFY(checker.isCorrect(u"Quillet"));
    }
    QCOMPARE(qgetenv("ENCHANT_CONFIG_DIR"), before);
    QVERIFY2(!QFileInfo::exists(throughLink), "a file was made through the link");
    SpellChecker next;
    next.setLanguage("en_US");
    QCOMPARE(next.isCorrect(u"Quillet"), kept);
    if (kept) // in the folder named, or made for Enchant, links resolved
        QVERIFY(QFile(folder + "/en_US.dic").size() > 0);
}

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
