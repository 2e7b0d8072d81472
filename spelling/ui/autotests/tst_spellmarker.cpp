// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/contrast.h"
#include "controls/textbox.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellingmenu.h"
#include "spelling/ui/spellmarker.h"
#include "tinydictionaries.h"

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The misspelt words of the text area underlined, on screen only, and the context
// menu's spelling entries, with the test's own dictionaries.
class TestSpellMarker : public QObject
{
    Q_OBJECT

private slots:
    void marksTheMisspeltWordsOnly_data();
    void marksTheMisspeltWordsOnly();
    void marksAreDrawnUnderTheWord();
    void marksReadOnEveryPalette_data();
    void marksReadOnEveryPalette();
    void theDocumentSeesNothing();
    void noDictionaryIsOpenedWhileTheCheckIsOff();
    void onlyTheTextOnScreenIsChecked_data();
    void onlyTheTextOnScreenIsChecked();
    void aRunWithoutASpaceIsCheckedOnlyNearTheScreen();
    void editsWordListsAndLanguageMarkAgain();
    void aSuggestionReplacesTheWordInOneEdit();
    void aSuggestionForATextGoneDoesNothing_data();
    void aSuggestionForATextGoneDoesNothing();
    void theMenuSaysWhyNothingIsChecked();
    void languagesAreNamedAsTheirSpeakersDo_data();
    void languagesAreNamedAsTheirSpeakersDo();
    void theTextAreasMenuTakesTheEntries();
    void theMenuSaysOnceThatAddedWordsAreNotKept();
    void initTestCase();

private:
    // The system's dictionaries, as the test's own: an English one of a few words.
    QTemporaryDir m_system;
};

namespace {

// A text area on screen with a checker and its marker, the check on.
struct Checked
{
    explicit Checked(const QString &language = u"en_US"_s)
    {
        checker.setLanguage(language);
        notes.resize(400, 300);
        notes.show();
        marker.setEnabled(true);
    }
    QStringList marked() const
    {
        QStringList words;
        for (const QTextCursor &mark : marker.marks())
            words.append(mark.selectedText());
        return words;
    }
    // Until the marks are `words`, once the text has settled.
    bool waitForMarks(const QStringList &words)
    {
        return QTest::qWaitFor([&] { return marked() == words; }, 5000);
    }

    TinyDictionaries dictionaries;
    SpellChecker checker;
    TextBox notes;
    SpellMarker marker{notes, checker};
};

QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QTextCursor at(TextBox &notes, int position)
{
    QTextCursor cursor(notes.document());
    cursor.setPosition(position);
    return cursor;
}

} // namespace

void TestSpellMarker::marksTheMisspeltWordsOnly_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("one word") << u"en_US"_s << u"the cat sat on teh mat"_s << QStringList{u"teh"_s};
    QTest::newRow("hyphens, apostrophes, lines")
        << u"en_US"_s << u"well-known hosue\ndon't the\r\ncat mta"_s << QStringList{u"hosue"_s, u"mta"_s};
    QTest::newRow("left alone") << u"en_US"_s << u"NASA mp3 me@exmaple.org 42 www.exmaple.com the"_s << QStringList{};
    QTest::newRow("German") << u"de_DE"_s << u"die Katze saß auf dem Haus"_s << QStringList{u"dem"_s};
    QTest::newRow("German marks English") << u"de_DE"_s << u"die house"_s << QStringList{u"house"_s};
}

void TestSpellMarker::marksTheMisspeltWordsOnly()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, marked);
    Checked checked(language);
    checked.notes.note().setText(text);
    // "nothing marked" waits for a mark that should not come as long as one would.
    QTest::qWait(2 * SpellMarker::SettleMs);
    QVERIFY2(checked.waitForMarks(marked), qPrintable(checked.marked().join(u',')));
}

void TestSpellMarker::marksAreDrawnUnderTheWord()
{
    Checked checked;
    checked.notes.note().setText(u"teh the"_s);
    QVERIFY(checked.waitForMarks({u"teh"_s}));
    QCoreApplication::processEvents();
    const QImage shown = checked.notes.viewport()->grab().toImage();
    // Red pixels in the band under each word, as far as the next line.
    const auto redUnder = [&](int from, int to) {
        const QRect start = checked.notes.cursorRect(at(checked.notes, from));
        const QRect end = checked.notes.cursorRect(at(checked.notes, to));
        int red = 0;
        for (int y = start.top() + start.height() / 2; y < start.bottom() + 4; ++y) {
            for (int x = start.left(); x < end.left(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                red += pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60;
            }
        }
        return red;
    };
    QVERIFY(redUnder(0, 3) > 3);
    QCOMPARE(redUnder(4, 7), 0);
}

void TestSpellMarker::marksReadOnEveryPalette_data()
{
    // The text area's background under the light, dark and high-contrast palettes
    // (its tool tips' colour), and plain white and black.
    QTest::addColumn<QRgb>("background");
    QTest::newRow("light") << QRgb(0xffffe1);
    QTest::newRow("dark") << QRgb(0x3f3f36);
    QTest::newRow("white") << QRgb(0xffffff);
    QTest::newRow("black") << QRgb(0x000000);
    QTest::newRow("dark grey") << QRgb(0x3d3d3d);
}

void TestSpellMarker::marksReadOnEveryPalette()
{
    QFETCH(QRgb, background);
    QPalette palette;
    palette.setColor(QPalette::Base, QColor::fromRgb(background));
    const QColor mark = SpellMarker::markColour(palette);
    // 3:1, what the accessibility guidelines ask of a mark that is not text; and red.
    QVERIFY2(Contrast::ratio(mark, QColor::fromRgb(background)) >= 3.0, qPrintable(mark.name()));
    QVERIFY(mark.red() > mark.green() + 60 && mark.red() > mark.blue() + 60);
}

void TestSpellMarker::theDocumentSeesNothing()
{
    Checked checked;
    QTextDocument &document = *checked.notes.document();
    checked.notes.note().setText(u"teh cat\nsat on teh mat"_s);
    QTest::keyClicks(&checked.notes, u"hosue "_s);
    const int revision = document.revision();
    const int undoSteps = document.availableUndoSteps();
    document.setModified(false);
    QSignalSpy change(&document, &QTextDocument::contentsChange);
    QSignalSpy changed(&document, &QTextDocument::contentsChanged);
    QSignalSpy modified(&document, &QTextDocument::modificationChanged);
    QSignalSpy undo(&document, &QTextDocument::undoCommandAdded);
    QVERIFY(checked.waitForMarks({u"hosue"_s, u"teh"_s, u"teh"_s}));
    // And again after the marks change.
    checked.checker.ignore(u"teh");
    QVERIFY(checked.waitForMarks({u"hosue"_s}));
    checked.marker.setEnabled(false);
    QVERIFY(checked.marked().isEmpty());
    QCOMPARE(change.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(undo.count(), 0);
    QCOMPARE(document.revision(), revision);
    QCOMPARE(document.availableUndoSteps(), undoSteps);
    QVERIFY(!document.isModified());
}

void TestSpellMarker::noDictionaryIsOpenedWhileTheCheckIsOff()
{
    Checked checked;
    checked.marker.setEnabled(false);
    checked.notes.note().setText(u"the cat sat on teh mat"_s);
    QTest::qWait(2 * SpellMarker::SettleMs);
    QVERIFY(!checked.checker.prepared());
    QVERIFY(checked.marked().isEmpty());
    // Turned on, the dictionary opens for the lines to be marked.
    checked.marker.setEnabled(true);
    QVERIFY2(checked.waitForMarks({u"teh"_s}), qPrintable(checked.marked().join(u',')));
    QVERIFY(checked.checker.prepared());
}

void TestSpellMarker::onlyTheTextOnScreenIsChecked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("most"); // marks: the screen's words and a few lines or characters around
    // Ten thousand misspelt words on lines, and on one line of their own.
    QTest::newRow("many lines") << u"teh\n"_s.repeated(10000) << 200;
    QTest::newRow("one long line") << u"teh "_s.repeated(10000) << 1500;
}

void TestSpellMarker::onlyTheTextOnScreenIsChecked()
{
    QFETCH(QString, text);
    QFETCH(int, most);
    Checked checked;
    TextBox &notes = checked.notes;
    notes.note().setText(text);
    QVERIFY(QTest::qWaitFor([&] { return !checked.marker.marks().isEmpty(); }, 5000));
    const auto shownRange = [&] {
        return std::pair(notes.cursorForPosition(notes.viewport()->rect().topLeft()).position(),
                         notes.cursorForPosition(notes.viewport()->rect().bottomRight()).position());
    };
    const auto marksAround = [&](std::pair<int, int> shown) {
        const QList<QTextCursor> marks = checked.marker.marks();
        // Every word on screen marked, and only a few screens' worth in all.
        const bool covered = !marks.isEmpty() && marks.first().selectionStart() <= std::max(0, shown.first - 4)
                             && marks.last().selectionEnd() >= std::min(int(text.size()) - 4, shown.second);
        return covered && marks.size() <= most;
    };
    QVERIFY(marksAround(shownRange()));
    QCOMPARE(checked.marker.marks().first().selectionStart(), 0);
    notes.verticalScrollBar()->setValue(notes.verticalScrollBar()->maximum() / 2);
    QVERIFY(QTest::qWaitFor([&] { return marksAround(shownRange()) && checked.marker.marks().first().position() > 0; },
                            5000));
    notes.verticalScrollBar()->setValue(notes.verticalScrollBar()->maximum());
    QVERIFY(QTest::qWaitFor(
        [&] { return marksAround(shownRange()) && checked.marker.marks().last().selectionEnd() >= text.size() - 2; },
        5000));
}

// A run of letters without a space (a key, a blob) is checked in bounded pieces near
// the screen, not read and checked whole as the word it would be.
void TestSpellMarker::aRunWithoutASpaceIsCheckedOnlyNearTheScreen()
{
    const QString text = u"teh "_s + QString(100000, u'q') + u" teh"_s;
    Checked checked;
    TextBox &notes = checked.notes;
    notes.note().setText(text);
    QVERIFY(QTest::qWaitFor([&] { return checked.marker.marks().size() > 1; }, 5000));
    const QList<QTextCursor> marks = checked.marker.marks();
    QCOMPARE(marks.first().selectedText(), u"teh"_s);
    for (const QTextCursor &mark : marks) {
        QVERIFY2(mark.selectionEnd() - mark.selectionStart() < 10000, qPrintable(QString::number(mark.position())));
        QVERIFY(mark.selectionEnd() < 20000);
    }
}

void TestSpellMarker::editsWordListsAndLanguageMarkAgain()
{
    Checked checked;
    checked.notes.note().setText(u"the cat"_s);
    QVERIFY(checked.waitForMarks({}));
    QTest::keyClicks(&checked.notes, u"hosue Zorblat "_s);
    QVERIFY(checked.waitForMarks({u"hosue"_s, u"Zorblat"_s}));
    checked.checker.addToDictionary(u"Zorblat");
    QVERIFY(checked.waitForMarks({u"hosue"_s}));
    checked.checker.ignore(u"hosue");
    QVERIFY(checked.waitForMarks({}));
    checked.checker.setLanguage(u"de_DE"_s);
    QVERIFY(checked.waitForMarks({u"hosue"_s, u"Zorblat"_s, u"the"_s, u"cat"_s}));
    checked.marker.setEnabled(false);
    QVERIFY(checked.marked().isEmpty());
    QTest::keyClicks(&checked.notes, u"teh "_s);
    QTest::qWait(2 * SpellMarker::SettleMs);
    QVERIFY(checked.marked().isEmpty());
    checked.marker.setEnabled(true);
    QVERIFY(checked.waitForMarks({u"hosue"_s, u"Zorblat"_s, u"teh"_s, u"the"_s, u"cat"_s}));
    // A new text loaded: the old marks go at once (their cursors, which the document
    // adjusts, dropped safely: the sanitizers' run sees it), and the new text's come.
    checked.notes.note().setText(u"the mat\nsat on teh"_s);
    QVERIFY(checked.marked().isEmpty());
    QVERIFY(checked.waitForMarks({u"the"_s, u"mat"_s, u"sat"_s, u"on"_s, u"teh"_s})); // German
    checked.notes.note().setText(u"hte"_s);
    QVERIFY(checked.waitForMarks({u"hte"_s}));
}

void TestSpellMarker::aSuggestionReplacesTheWordInOneEdit()
{
    Checked checked;
    checked.notes.note().setText(u"the hosue sat"_s);
    QVERIFY(checked.waitForMarks({u"hosue"_s}));
    SpellingMenu spelling(checked.marker, checked.checker);
    QMenu menu;
    QAction *const standard = menu.addAction(u"Standard"_s);
    spelling.addTo(menu, at(checked.notes, 6));
    // The suggestions first, then the word's own entries, then what was there.
    QCOMPARE(menu.actions().first()->text(), u"house"_s);
    const int add = int(menu.actions().indexOf(actionNamed(menu, u"Add to Dictionary"_s)));
    QVERIFY(add > 1);
    // A line between the words offered and what is done with the word itself.
    QVERIFY(menu.actions().at(add - 1)->isSeparator());
    QCOMPARE(menu.actions().at(add + 1)->text(), u"Ignore"_s);
    QVERIFY(menu.actions().indexOf(standard) > add + 1);
    menu.actions().first()->trigger();
    QCOMPARE(checked.notes.note().text(), u"the house sat"_s);
    QVERIFY(checked.waitForMarks({}));
    // One undo takes it back whole, and nothing before it.
    checked.notes.undo();
    QCOMPARE(checked.notes.note().text(), u"the hosue sat"_s);
    QVERIFY(!checked.notes.document()->isUndoAvailable());

    // Away from a marked word, only the Spelling menu.
    QMenu plain;
    spelling.addTo(plain, at(checked.notes, 1));
    QCOMPARE(plain.actions().size(), 2); // a separator and "Spelling"
    QCOMPARE(plain.actions().last()->text(), u"Spelling"_s);
    QMenu &languages = *plain.actions().last()->menu();
    QAction *const check = actionNamed(languages, u"Check Spelling"_s);
    QVERIFY(check && check->isChecked());
    QSignalSpy chosenCheck(&spelling, &SpellingMenu::checkChosen);
    check->trigger();
    QCOMPARE(chosenCheck.value(0).value(0).toBool(), false);
    const QStringList installed = checked.checker.languages();
    QAction *const english = actionNamed(languages, SpellingMenu::languageName(u"en_US"_s, installed));
    QAction *const german = actionNamed(languages, SpellingMenu::languageName(u"de_DE"_s, installed));
    QVERIFY(english && german);
    // By their names ("American English", "Deutsch"), not by their codes.
    QVERIFY(languages.actions().indexOf(english) < languages.actions().indexOf(german));
    QVERIFY(english->isChecked() && !german->isChecked());
    QSignalSpy chosen(&spelling, &SpellingMenu::languageChosen);
    german->trigger();
    QCOMPARE(chosen.value(0).value(0).toString(), u"de_DE"_s);
}

void TestSpellMarker::aSuggestionForATextGoneDoesNothing_data()
{
    QTest::addColumn<QString>("now"); // the text the note holds when the suggestion is taken
    QTest::newRow("the same text again") << u"the hosue sat"_s;
    QTest::newRow("another text") << u"a hosue"_s;
}

// The note followed another version while the menu was open.
void TestSpellMarker::aSuggestionForATextGoneDoesNothing()
{
    QFETCH(QString, now);
    Checked checked;
    checked.notes.note().setText(u"the hosue sat"_s);
    QVERIFY(checked.waitForMarks({u"hosue"_s}));
    SpellingMenu spelling(checked.marker, checked.checker);
    QMenu menu;
    spelling.addTo(menu, at(checked.notes, 6));
    QCOMPARE(menu.actions().first()->text(), u"house"_s);
    checked.notes.note().setText(now);
    checked.notes.document()->setModified(false);
    menu.actions().first()->trigger();
    QCOMPARE(checked.notes.note().text(), now);
    QVERIFY(!checked.notes.document()->isModified());
}

void TestSpellMarker::theMenuSaysWhyNothingIsChecked()
{
    Checked checked(u"xx_XX"_s);
    checked.notes.note().setText(u"teh hosue"_s);
    QTest::qWait(2 * SpellMarker::SettleMs);
    QVERIFY(checked.marked().isEmpty());
    SpellingMenu spelling(checked.marker, checked.checker);
    QMenu menu;
    spelling.addTo(menu, at(checked.notes, 1));
    QMenu &languages = *menu.actions().last()->menu();
    QAction *const why = actionNamed(languages, u"No dictionary for this language is installed"_s);
    QVERIFY(why && !why->isEnabled());
    // The installed ones stay offered.
    QVERIFY(actionNamed(languages, SpellingMenu::languageName(u"de_DE"_s, checked.checker.languages())));
}

void TestSpellMarker::languagesAreNamedAsTheirSpeakersDo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("name");
    QTest::newRow("alone") << u"de_DE"_s << QStringList{u"de_DE"_s, u"en_US"_s} << u"Deutsch"_s;
    QTest::newRow("a name of its own") << u"de_AT"_s << QStringList{u"de_AT"_s, u"de_DE"_s}
                                       << u"Österreichisches Deutsch"_s;
    QTest::newRow("sharing the name") << u"de_BE"_s << QStringList{u"de_BE"_s, u"de_DE"_s} << u"Deutsch (Belgien)"_s;
    QTest::newRow("capitalised") << u"es_ES"_s << QStringList{u"es_ES"_s, u"es_MX"_s} << u"Español de España"_s;
    QTest::newRow("language only") << u"fr"_s << QStringList{u"fr"_s, u"fr_BE"_s} << u"Français"_s;
    QTest::newRow("unknown tag") << u"xx_XX"_s << QStringList{u"xx_XX"_s} << u"xx_XX"_s;
}

void TestSpellMarker::languagesAreNamedAsTheirSpeakersDo()
{
    QFETCH(QString, language);
    QFETCH(QStringList, installed);
    QFETCH(QString, name);
    QCOMPARE(SpellingMenu::languageName(language, installed), name);
}

void TestSpellMarker::theTextAreasMenuTakesTheEntries()
{
    Checked checked;
    checked.notes.note().setText(u"the hosue"_s);
    QVERIFY(checked.waitForMarks({u"hosue"_s}));
    SpellingMenu spelling(checked.marker, checked.checker);
    checked.notes.setMenuHook([&](QMenu &menu, const QTextCursor &at) { spelling.addTo(menu, at); });
    QStringList offered;
    QTimer::singleShot(0, this, [&] {
        if (QMenu *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : popup->actions())
                offered.append(action->text());
            popup->close();
        }
    });
    // Opened by the mouse over the word, the menu is about that word.
    const QPoint over = checked.notes.cursorRect(at(checked.notes, 6)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, over, checked.notes.viewport()->mapToGlobal(over));
    QCoreApplication::sendEvent(checked.notes.viewport(), &event);
    QVERIFY2(!offered.isEmpty() && offered.first() == u"house"_s, qPrintable(offered.join(u',')));
    QCOMPARE(offered.last(), u"Spelling"_s);
}

void TestSpellMarker::initTestCase()
{
    // Before Enchant first asks: the system's folders are read once.
    const QDir system(m_system.path());
    QVERIFY(system.mkpath(u"hunspell"_s));
    QFile aff(system.filePath(u"hunspell/en_US.aff"_s)), dic(system.filePath(u"hunspell/en_US.dic"_s));
    QVERIFY(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    dic.write("2\nhouse\ncat\n");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_system.path()));
}

void TestSpellMarker::theMenuSaysOnceThatAddedWordsAreNotKept()
{
    const QString notKept
        = u"Added words are kept until Quillet closes: another user may change the word list's folder"_s;
    const auto linesSaying = [&notKept](SpellMarker &marker, SpellChecker &checker, TextBox &notes) {
        SpellingMenu spelling(marker, checker);
        QMenu menu;
        spelling.addTo(menu, at(notes, 0));
        int lines = 0;
        for (QAction *action : menu.actions().last()->menu()->actions())
            lines += action->text() == notKept && !action->isEnabled() ? 1 : 0;
        return lines;
    };
    {
        Checked kept;
        QCOMPARE(linesSaying(kept.marker, kept.checker, kept.notes), 0);
    }
    TinyDictionaries dictionaries;
    QCOMPARE(::chmod(QFile::encodeName(dictionaries.folder()).constData(), 0777), 0);
    SpellChecker checker;
    checker.setLanguage(u"en_US"_s);
    QVERIFY(checker.ready()); // the check still runs
    TextBox notes;
    SpellMarker marker{notes, checker};
    notes.note().setText(u"teh house"_s);
    QCOMPARE(linesSaying(marker, checker, notes), 1);
}

QTEST_MAIN(TestSpellMarker)
#include "tst_spellmarker.moc"
