// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/textbox.h"
#include "conventions/ui/documentview.h"
#include "notefiles.h"
#include "testseams.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using RestoreAnswer = UserMessages::RestoreAnswer;

// The place in a note kept between runs: the cursor, its selection and the line at
// the top of the view come back over the same note, go as near as a shorter text
// allows, and start at the top of a note changed meanwhile or of a damaged setting.
class TestPlace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void placeComesBackOverTheSameNote();
    void aNoteChangedMeanwhileStartsAtTheTop_data();
    void aNoteChangedMeanwhileStartsAtTheTop();
    void aShorterTextTakesTheNearestPlace_data();
    void aShorterTextTakesTheNearestPlace();
    void eachNoteKeepsItsOwnPlace();
    void aDamagedPlaceStartsAtTheTop_data();
    void aDamagedPlaceStartsAtTheTop();
    void aPlaceInsideACharacterGoesToItsStart();

private:
    QString notesPath() const { return m_program->filePath(QStringLiteral("Notes.txt")); }
    QString settingsPath() const { return m_home->filePath(QStringLiteral("quillet.conf")); }
    QString stateFolder() const { return m_home->filePath(QStringLiteral("state")); }
    [[nodiscard]] bool changeKeptPlace(int field, const QByteArray &value) const;

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_home;
};

namespace {

// Short lines, with one paragraph at line 120 long enough to wrap over many lines.
QByteArray longNote()
{
    QByteArray note;
    for (int line = 0; line < 300; ++line) {
        if (line == 120)
            for (int word = 0; word < 400; ++word)
                note += "word" + QByteArray::number(word) + ' ';
        note += "Line " + QByteArray::number(line) + '\n';
    }
    return note;
}

// A window on the note in `folder`, with the settings file and the drafts' folder
// the runs of one test share.
struct Run
{
    TestSeams test;
    std::unique_ptr<WindowParts> parts;
    MainWindow *window = nullptr;
    std::unique_ptr<QSignalSpy> completions;

    Run(const QString &folder, const QString &state, const QString &settings,
        RestoreAnswer answer = RestoreAnswer::Restore)
    {
        test.settingsPath = settings;
        parts = std::make_unique<WindowParts>(test.make(folder, state));
        window = &parts->window();
        test.messages->restore = answer;
        completions = std::make_unique<QSignalSpy>(&window->documentView().document(), &ViewDocument::documentComplete);
        window->show();
    }

    // Until the whole note is in and the window on screen: its place is then back.
    [[nodiscard]] bool waitForNote()
    {
        return QTest::qWaitFor([this] { return completions->count() >= 2 && window->shownOnScreen(); });
    }
    TextBox &notes() const { return window->noteEdit(); }
    int scrolled() const { return notes().verticalScrollBar()->value(); }
    // The first character of the line at the top of the view.
    int top() const { return notes().cursorForPosition(QPoint(1, notes().fontMetrics().height() / 2)).position(); }

    // Selects from line `from`, column 2, to line `to`, column 4.
    void select(int from, int to)
    {
        QTextDocument &document = *notes().document();
        QTextCursor cursor(&document);
        cursor.setPosition(document.findBlockByNumber(from).position() + 2);
        cursor.setPosition(document.findBlockByNumber(to).position() + 4, QTextCursor::KeepAnchor);
        notes().setTextCursor(cursor);
    }
    // Scrolls the view until the `line`th line of the long paragraph is at the top.
    void scrollIntoParagraph(int line)
    {
        QTextDocument &document = *notes().document();
        const QTextBlock paragraph = document.findBlockByNumber(120);
        (void)document.documentLayout()->blockBoundingRect(paragraph);
        QVERIFY(paragraph.layout()->lineCount() > line + 5);
        notes().verticalScrollBar()->setValue(paragraph.firstLineNumber() + line);
    }
};

struct Place
{
    int anchor, position, scrolled, top;
    bool operator==(const Place &) const = default;
};

Place placeOf(const Run &run)
{
    const QTextCursor cursor = run.notes().textCursor();
    return {cursor.anchor(), cursor.position(), run.scrolled(), run.top()};
}

char *toString(const Place &place)
{
    return QTest::toString(QStringLiteral("anchor %1, cursor %2, scrolled %3, top %4")
                               .arg(place.anchor)
                               .arg(place.position)
                               .arg(place.scrolled)
                               .arg(place.top));
}

const Place AtTheTop = {0, 0, 0, 0};

// What comes back of a place: the cursor without its selection, and the view.
Place unselected(Place place)
{
    place.anchor = place.position;
    return place;
}

} // namespace

// Changes field `field` of the first place kept in the settings to `value`, or takes
// it out when `value` is empty; field -1 is the path's last slash.
bool TestPlace::changeKeptPlace(int field, const QByteArray &value) const
{
    QByteArray settings = NoteFiles::read(settingsPath());
    const qsizetype start = settings.indexOf("[Places]\n") + 9;
    const qsizetype end = settings.indexOf('\n', start);
    if (start < 9 || end <= start)
        return false;
    const QByteArray line = settings.sliced(start, end - start);
    const qsizetype equals = line.lastIndexOf('=');
    QByteArray key = line.first(equals);
    QList<QByteArray> fields = line.sliced(equals + 1).split(' ');
    if (field < 0)
        key.replace(key.lastIndexOf('/'), 1, value);
    else if (value.isEmpty())
        fields.removeAt(field);
    else
        fields[field] = value;
    settings.replace(start, end - start, key + '=' + fields.join(' '));
    return NoteFiles::write(settingsPath(), settings);
}

void TestPlace::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(NoteFiles::write(notesPath(), longNote()));
}

// Down in a long note, with a selection, and the view scrolled away from it into the
// middle of a wrapped paragraph: the next start shows the same, the cursor where the
// selection ended and nothing selected.
void TestPlace::placeComesBackOverTheSameNote()
{
    Place left;
    {
        Run first(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(first.waitForNote());
        first.select(200, 203);
        first.scrollIntoParagraph(7);
        left = placeOf(first);
    }
    QVERIFY(left.scrolled > 120 && left.top > 0 && left.anchor < left.position);
    Run second(m_program->path(), stateFolder(), settingsPath());
    QVERIFY(second.waitForNote());
    QCOMPARE(placeOf(second), unselected(left));
    QVERIFY(!second.notes().document()->isModified());
}

void TestPlace::aNoteChangedMeanwhileStartsAtTheTop_data()
{
    QTest::addColumn<QByteArray>("change"); // what another program does to the note
    QTest::newRow("written longer") << QByteArray("longer");
    QTest::newRow("written shorter") << QByteArray("shorter");
    QTest::newRow("written over, the same size") << QByteArray("same size");
    QTest::newRow("written shorter, its time set back") << QByteArray("shorter, same time");
}

void TestPlace::aNoteChangedMeanwhileStartsAtTheTop()
{
    QFETCH(QByteArray, change);
    {
        Run first(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(first.waitForNote());
        first.select(150, 150);
        first.scrollIntoParagraph(3);
    }
    const QByteArray note = longNote();
    const QByteArray name = QFile::encodeName(notesPath());
    struct stat before = {};
    QVERIFY(::stat(name.constData(), &before) == 0);
    // The note's modification time, to the nanosecond.
    const auto setModified = [&name](struct timespec modified) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, modified};
        return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
    };
    if (change == "longer") {
        QVERIFY(NoteFiles::write(notesPath(), note + "one more line\n"));
    } else if (change.startsWith("shorter")) {
        QVERIFY(NoteFiles::write(notesPath(), note.first(note.size() / 2)));
        if (change.endsWith("same time"))
            QVERIFY(setModified(before.st_mtim));
    } else {
        QVERIFY(NoteFiles::write(notesPath(), QByteArray(note).replace("Line 7\n", "Line X\n")));
        // A few seconds on, clear of any tick of the file system's clock.
        QVERIFY(setModified({before.st_mtim.tv_sec + 5, before.st_mtim.tv_nsec}));
    }
    Run second(m_program->path(), stateFolder(), settingsPath());
    QVERIFY(second.waitForNote());
    QCOMPARE(placeOf(second), AtTheTop);
}

// The place is kept in the text shown when the window closed, unsaved text included:
// restored, the text is that one again and the place exact; discarded, the note is
// shorter and the cursor goes to its end. A window that ends before its note is
// shown whole (the drafts' question still open) leaves the place for the next.
void TestPlace::aShorterTextTakesTheNearestPlace_data()
{
    QTest::addColumn<RestoreAnswer>("answer");
    QTest::newRow("restored") << RestoreAnswer::Restore;
    QTest::newRow("discarded") << RestoreAnswer::Discard;
    QTest::newRow("the question unanswered, then restored") << RestoreAnswer::Unanswered;
}

void TestPlace::aShorterTextTakesTheNearestPlace()
{
    QFETCH(RestoreAnswer, answer);
    Place left;
    QString edited;
    {
        Run first(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(first.waitForNote());
        first.notes().moveCursor(QTextCursor::End);
        QTest::keyClicks(&first.notes(), QStringLiteral("unsaved words past the end of the note"));
        left = placeOf(first);
        edited = first.notes().note().text();
    }
    if (answer == RestoreAnswer::Unanswered) {
        Run unanswered(m_program->path(), stateFolder(), settingsPath(), answer);
        QVERIFY(unanswered.waitForNote());
        QCOMPARE(placeOf(unanswered), AtTheTop);
    }
    Run second(m_program->path(), stateFolder(), settingsPath(),
               answer == RestoreAnswer::Unanswered ? RestoreAnswer::Restore : answer);
    QVERIFY(second.waitForNote());
    const QTextCursor cursor = second.notes().textCursor();
    if (answer == RestoreAnswer::Discard) {
        QCOMPARE(second.notes().note().text(), QString::fromUtf8(longNote()));
        const int end = second.notes().document()->characterCount() - 1;
        QCOMPARE(cursor.anchor(), end);
        QCOMPARE(cursor.position(), end);
    } else {
        QCOMPARE(second.notes().note().text(), edited);
        QCOMPARE(placeOf(second), left);
    }
}

// Two notes (two program folders) and one settings file: each comes back at its own
// place, whichever closed last.
void TestPlace::eachNoteKeepsItsOwnPlace()
{
    QTemporaryDir other;
    QVERIFY(NoteFiles::write(other.filePath(QStringLiteral("Notes.txt")), longNote()));
    Place leftHere, leftThere;
    {
        Run here(m_program->path(), stateFolder(), settingsPath());
        Run there(other.path(), stateFolder(), settingsPath());
        QVERIFY(here.waitForNote() && there.waitForNote());
        here.select(40, 40);
        there.select(250, 260);
        there.scrollIntoParagraph(10);
        leftHere = placeOf(here);
        leftThere = placeOf(there);
        here.parts.reset();
    }
    QVERIFY(!(leftHere == leftThere));
    {
        Run there(other.path(), stateFolder(), settingsPath());
        QVERIFY(there.waitForNote());
        QCOMPARE(placeOf(there), unselected(leftThere));
    }
    Run here(m_program->path(), stateFolder(), settingsPath());
    QVERIFY(here.waitForNote());
    QCOMPARE(placeOf(here), unselected(leftHere));
}

// The note's own line in the settings, damaged in one field (or its path's last slash):
// the note starts at the top, and the next close keeps its place again.
void TestPlace::aDamagedPlaceStartsAtTheTop_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value"); // empty: the field taken out
    QTest::newRow("a negative cursor") << 2 << QByteArray("-40");
    QTest::newRow("a cursor past 64 bits") << 2 << QByteArray("99999999999999999999999");
    QTest::newRow("a top past the largest position") << 3 << QByteArray("2147483648");
    QTest::newRow("a size past 64 bits") << 0 << QByteArray("99999999999999999999999");
    QTest::newRow("a field missing") << 3 << QByteArray();
    QTest::newRow("a path that is no UTF-8") << -1 << QByteArray("%FF");
    QTest::newRow("the same path, not in its one form") << -1 << QByteArray("%2F");
}

void TestPlace::aDamagedPlaceStartsAtTheTop()
{
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    Place left;
    {
        Run first(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(first.waitForNote());
        first.select(150, 160);
        first.scrollIntoParagraph(3);
        left = placeOf(first);
    }
    QVERIFY(changeKeptPlace(field, value));
    {
        Run second(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(second.waitForNote());
        QCOMPARE(placeOf(second), AtTheTop);
        second.select(150, 160);
        second.scrollIntoParagraph(3);
    }
    Run third(m_program->path(), stateFolder(), settingsPath());
    QVERIFY(third.waitForNote());
    QCOMPARE(placeOf(third), unselected(left));
}

// A cursor kept between the halves of a surrogate pair (a setting edited by hand)
// goes before the character, where typing cannot split it.
void TestPlace::aPlaceInsideACharacterGoesToItsStart()
{
    QVERIFY(NoteFiles::write(notesPath(), "ab\xF0\x9F\x98\x80"
                                          "cd\n"));
    {
        Run first(m_program->path(), stateFolder(), settingsPath());
        QVERIFY(first.waitForNote());
        first.notes().moveCursor(QTextCursor::End);
    }
    QVERIFY(changeKeptPlace(2, "3"));
    Run second(m_program->path(), stateFolder(), settingsPath());
    QVERIFY(second.waitForNote());
    QCOMPARE(second.notes().textCursor().anchor(), 2);
    QCOMPARE(second.notes().textCursor().position(), 2);
}

QTEST_MAIN(TestPlace)
#include "tst_place.moc"
