// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/notedocument.h"
#include "document/textcaret.h"
#include "find/notesearch.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

// The search as a large note has it: copied and replaced in slices between the
// window's events, scanned on a thread of its own. Tiny slices make a short text
// take every one of those paths.
namespace {

// A view's cursor, as the search moves it.
class Caret final : public TextCaret
{
public:
    explicit Caret(QTextDocument &text) : cursor(&text) { }
    QTextCursor caret() const override { return cursor; }
    void setCaret(const QTextCursor &at, bool) override { cursor = at; }
    void setTakesTyping(bool takes) override { takesTyping = takes; }

    QTextCursor cursor;
    bool takesTyping = true;
};

} // namespace

class TestNoteSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findsAcrossSlices_data();
    void findsAcrossSlices();
    void anEditWhileCopyingIsSearchedToo();
    void replaceAllInSlicesIsOneEdit();
    void cancelStopsReplacingAndGivesTheTextBack();

private:
    static constexpr NoteSearch::Pace Tiny{0, 4, 2};
    std::unique_ptr<NoteDocument> m_notes;
    std::unique_ptr<Caret> m_caret;
};

void TestNoteSearch::init()
{
    m_notes = std::make_unique<NoteDocument>();
    m_caret = std::make_unique<Caret>(m_notes->textDocument());
    m_notes->setText(QStringLiteral("one apple\ntwo apples\nthree pears \U0001F34E apple"));
}

void TestNoteSearch::findsAcrossSlices_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("wrapped");

    QTest::newRow("first, over a slice's end") << 0 << false << 4 << false;
    QTest::newRow("next") << 9 << false << 14 << false;
    QTest::newRow("last, past a surrogate pair") << 15 << false << 36 << false;
    QTest::newRow("round the end") << 37 << false << 4 << true;
    QTest::newRow("backwards round the start") << 4 << true << 36 << true;
}

void TestNoteSearch::findsAcrossSlices()
{
    QFETCH(int, from);
    QFETCH(bool, backwards);
    QFETCH(int, at);
    QFETCH(bool, wrapped);
    NoteSearch search(*m_notes, *m_caret, Tiny);
    QSignalSpy found(&search, &NoteSearch::found);
    m_caret->cursor.setPosition(from);
    search.findNext(QStringLiteral("APPLE"), {false, false, backwards});
    QVERIFY(search.busy()); // not done in one step
    QVERIFY(found.wait(5000));
    const auto result = found.at(0).at(0).value<TextSearch::Found>();
    QCOMPARE(result.at, at);
    QCOMPARE(result.wrapped, wrapped);
    QCOMPARE(m_caret->cursor.selectionStart(), at);
    QCOMPARE(m_caret->cursor.selectedText(), QStringLiteral("apple"));
    QVERIFY(!search.busy());
}

void TestNoteSearch::anEditWhileCopyingIsSearchedToo()
{
    NoteSearch search(*m_notes, *m_caret, Tiny);
    QSignalSpy found(&search, &NoteSearch::found);
    m_caret->cursor.movePosition(QTextCursor::Start);
    search.findNext(QStringLiteral("pear"), {});
    QVERIFY(search.busy());
    QTextCursor start(&m_notes->textDocument());
    start.insertText(QStringLiteral("a pear first\n")); // before the part copied so far
    m_caret->cursor.movePosition(QTextCursor::Start);
    QVERIFY(found.wait(5000));
    QCOMPARE(found.at(0).at(0).value<TextSearch::Found>().at, 2);
}

void TestNoteSearch::replaceAllInSlicesIsOneEdit()
{
    const QString before = m_notes->text();
    NoteSearch search(*m_notes, *m_caret, Tiny);
    QSignalSpy replaced(&search, &NoteSearch::replacedAll);
    // No typing lands between replacements: each slice is made read-only.
    QList<bool> readOnly;
    connect(&m_notes->textDocument(), &QTextDocument::contentsChanged, this,
            [&] { readOnly.append(!m_caret->takesTyping); });
    search.replaceAll(QStringLiteral("apple"), QStringLiteral("fig"), {});
    QVERIFY(replaced.wait(5000));
    QCOMPARE(readOnly, QList<bool>({true, true}));
    QCOMPARE(replaced.at(0).at(0).value<qsizetype>(), qsizetype(3));
    QVERIFY(m_caret->takesTyping);
    QCOMPARE(m_notes->text(), QStringLiteral("one fig\ntwo figs\nthree pears \U0001F34E fig"));
    m_notes->textDocument().undo();
    QCOMPARE(m_notes->text(), before);
}

void TestNoteSearch::cancelStopsReplacingAndGivesTheTextBack()
{
    const QString before = m_notes->text();
    NoteSearch search(*m_notes, *m_caret, Tiny);
    QSignalSpy replaced(&search, &NoteSearch::replacedAll);
    QSignalSpy cancelled(&search, &NoteSearch::cancelled);
    // Stopped as soon as the first slice is in.
    connect(&m_notes->textDocument(), &QTextDocument::contentsChanged, &search, &NoteSearch::cancel);
    search.replaceAll(QStringLiteral("apple"), QStringLiteral("fig"), {});
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.at(0).at(0).value<qsizetype>(), qsizetype(2));
    QVERIFY(!search.busy());
    QVERIFY(m_caret->takesTyping);
    QCOMPARE(m_notes->text(), QStringLiteral("one fig\ntwo figs\nthree pears \U0001F34E apple"));
    for (int i = 0; i < 10; ++i) // nothing more comes once cancelled
        QCoreApplication::processEvents();
    QCOMPARE(replaced.size(), 0);
    QCOMPARE(m_notes->text(), QStringLiteral("one fig\ntwo figs\nthree pears \U0001F34E apple"));
    // What was replaced is still one edit.
    m_notes->textDocument().undo();
    QCOMPARE(m_notes->text(), before);
}

QTEST_MAIN(TestNoteSearch)
#include "tst_notesearch.moc"
