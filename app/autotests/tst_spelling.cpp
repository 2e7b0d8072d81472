// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/textbox.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/toolkitfont.h"
#include "drafts/draftformat.h"
#include "files/programsettings.h"
#include "notefiles.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellingmenu.h"
#include "spelling/ui/spellmarker.h"
#include "testseams.h"
#include "tinydictionaries.h"

#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

// Spelling in the whole window: in the user's language, kept between runs, and
// nothing of it reaching the note, its draft, undo or the modified flag.
class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ToolkitFont::useDefaultFont();
        QLocale::setDefault(QLocale(u"en_US"_s));
    }
    void theNoteSeesTheSameWithTheCheckOnOrOff();
    void theMenusChoicesAreKeptForTheNextStart();
};

namespace {

QStringList marked(TextBox &notes)
{
    QStringList words;
    for (const QTextCursor &mark : notes.findChild<SpellMarker *>()->marks())
        words.append(mark.selectedText());
    return words;
}

// What an edit's counts were, as the draft's journal saw them.
using Changes = QList<QList<QVariant>>;

struct Run
{
    Changes changes;
    QByteArray draft; // without the batches' marks, which hold the time
    QString text;
    int undoSteps = 0;
    bool modifiedAfterLoad = true;
    QStringList marks;
};

} // namespace

void TestSpelling::theNoteSeesTheSameWithTheCheckOnOrOff()
{
    TinyDictionaries dictionaries;
    QTemporaryDir program;
    QVERIFY(NoteFiles::write(QDir(program.path()).filePath(u"Notes.txt"_s), "teh cat\nthe hosue sat\n"));
    QList<Run> runs;
    for (const bool on : {false, true}) {
        Run run;
        QTemporaryDir state;
        TestSeams test;
        QTemporaryDir settings;
        test.settingsPath = QDir(settings.path()).filePath(u"quillet.conf"_s);
        ProgramSettings(test.settingsPath).setSpellCheck(on);
        {
            const auto parts = std::make_unique<WindowParts>(test.make(program.path(), state.path()));
            MainWindow *window = &parts->window();
            QSignalSpy completions(&window->documentView().document(), &ViewDocument::documentComplete);
            window->show();
            QVERIFY(QTest::qWaitFor([&] { return completions.count() >= 2 && window->shownOnScreen(); }));
            TextBox &notes = window->noteEdit();
            // A freshly loaded note with its marks drawn is still unmodified.
            QTest::qWait(3 * SpellMarker::SettleMs);
            if (on)
                QVERIFY(QTest::qWaitFor([&] { return marked(notes) == QStringList{u"teh"_s, u"hosue"_s}; }));
            run.modifiedAfterLoad = notes.document()->isModified();
            QSignalSpy changes(notes.document(), &QTextDocument::contentsChange);
            QTextCursor end = notes.textCursor();
            end.movePosition(QTextCursor::End);
            notes.setTextCursor(end);
            QTest::keyClicks(&notes, u"a mta "_s);
            QTest::qWait(3 * SpellMarker::SettleMs);
            QTest::keyClick(&notes, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClicks(&notes, u"on "_s);
            QTest::qWait(3 * SpellMarker::SettleMs);
            if (on)
                QVERIFY(QTest::qWaitFor([&] {
                    return marked(notes) == QStringList{u"teh"_s, u"hosue"_s, u"a"_s, u"mta"_s};
                }));
            run.marks = marked(notes);
            run.changes = changes;
            run.text = notes.note().text();
            run.undoSteps = notes.document()->availableUndoSteps();
            const QString raw = notes.document()->toRawText();
            QVERIFY(QTest::qWaitFor([&] {
                const QStringList names = QDir(state.path()).entryList({u"*.draft"_s}, QDir::Files);
                QFile file(QDir(state.path()).filePath(names.value(0)));
                if (names.size() != 1 || !file.open(QIODevice::ReadOnly))
                    return false;
                const std::optional<DraftFormat::Draft> draft = DraftFormat::read(file);
                return draft && draft->raw == raw;
            }));
        }
        const QStringList names = QDir(state.path()).entryList({u"*.draft"_s}, QDir::Files);
        QCOMPARE(names.size(), 1);
        run.draft = NoteFiles::read(QDir(state.path()).filePath(names[0]));
        static const QRegularExpression mark(u"mark [0-9]+ [0-9]+ [A-Z]+ [0-9a-f]+\n"_s);
        run.draft = QString::fromLatin1(run.draft).remove(mark).toLatin1();
        runs.append(run);
    }
    const Run &off = runs[0], &on = runs[1];
    QVERIFY(off.marks.isEmpty());
    QVERIFY(!on.marks.isEmpty());
    QCOMPARE(on.modifiedAfterLoad, false);
    QCOMPARE(off.modifiedAfterLoad, false);
    QCOMPARE(on.text, u"on teh cat\nthe hosue sat\na mta "_s);
    QCOMPARE(on.text, off.text);
    QCOMPARE(on.changes, off.changes);
    QCOMPARE(on.undoSteps, off.undoSteps);
    QVERIFY(!on.draft.isEmpty());
    QCOMPARE(on.draft, off.draft);
}

void TestSpelling::theMenusChoicesAreKeptForTheNextStart()
{
    TinyDictionaries dictionaries;
    QTemporaryDir program, settings;
    QVERIFY(NoteFiles::write(QDir(program.path()).filePath(u"Notes.txt"_s), "die Katze house\n"));
    const QString settingsPath = QDir(settings.path()).filePath(u"quillet.conf"_s);
    // Picks `path` ("Spelling/Deutsch") in the text area's context menu.
    const auto choose = [](TextBox &notes, const QStringList &path) {
        bool chosen = false;
        QTimer::singleShot(0, &notes, [&] {
            QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QMenu *const top = menu;
            for (const QString &step : path) {
                QAction *found = nullptr;
                for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
                    if (action->text() == step)
                        found = action;
                }
                if (!found)
                    break;
                if (found->menu()) {
                    menu = found->menu();
                    continue;
                }
                found->trigger();
                chosen = true;
            }
            if (top)
                top->close();
        });
        const QPoint inside = notes.viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, notes.viewport()->mapToGlobal(inside));
        QCoreApplication::sendEvent(notes.viewport(), &event);
        return chosen;
    };
    for (int start = 0; start < 3; ++start) {
        TestSeams test;
        test.settingsPath = settingsPath;
        const auto parts = std::make_unique<WindowParts>(test.make(program.path()));
        MainWindow *window = &parts->window();
        QSignalSpy completions(&window->documentView().document(), &ViewDocument::documentComplete);
        window->show();
        QVERIFY(QTest::qWaitFor([&] { return completions.count() >= 2 && window->shownOnScreen(); }));
        TextBox &notes = window->noteEdit();
        if (start == 0) {
            // The user's locale's dictionary.
            QVERIFY(QTest::qWaitFor([&] { return marked(notes) == QStringList{u"die"_s, u"Katze"_s}; }));
            const QString german = SpellingMenu::languageName(u"de_DE"_s, SpellChecker().languages());
            QVERIFY(choose(notes, {u"Spelling"_s, german}));
            QVERIFY(QTest::qWaitFor([&] { return marked(notes) == QStringList{u"house"_s}; }));
        } else if (start == 1) {
            QVERIFY(QTest::qWaitFor([&] { return marked(notes) == QStringList{u"house"_s}; }));
            QVERIFY(choose(notes, {u"Spelling"_s, u"Check Spelling"_s}));
            QVERIFY(marked(notes).isEmpty());
        } else {
            QTest::qWait(3 * SpellMarker::SettleMs);
            QVERIFY(marked(notes).isEmpty());
            QCOMPARE(ProgramSettings(settingsPath).spellLanguage(), u"de_DE"_s);
        }
    }
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
