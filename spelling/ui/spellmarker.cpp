// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/ui/spellmarker.h"

#include "controls/textbox.h"
#include "spelling/spellchecker.h"
#include "spelling/wordfinder.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

// Lines checked beyond the screen's top and bottom, so that a step of scrolling
// shows marks at once.
constexpr int LinesAround = 20;
// A slice of checking: so long at most, then the window's events come first.
constexpr int SliceMs = 4;
// So many characters at most checked at a time out of one paragraph.
constexpr int SliceChars = 4096;
// The most characters a piece goes on beyond SliceChars to reach a space: a run
// without a space longer than that (a key, a blob) is no word.
constexpr int LongestRun = 256;
// Lines whose misspelt words are kept; beyond it they are found again.
constexpr qsizetype MisspeltLimit = 4096;

// Characters checked at most beyond the screen's top and bottom within one
// paragraph, so that a paragraph of megabytes costs what a screen of it does.
constexpr int CharsAround = 2048;

// From the start of the line before `from` to the end of the one after `to`, as
// far as LinesAround lines and CharsAround characters reach.
std::pair<int, int> around(const QTextDocument &document, int from, int to)
{
    QTextBlock first = document.findBlock(from);
    int start = std::max(first.position(), from - CharsAround);
    for (int lines = 0; lines < LinesAround && start == first.position() && first.previous().isValid(); ++lines) {
        first = first.previous();
        start = std::max(first.position(), from - CharsAround);
    }
    QTextBlock last = document.findBlock(to);
    const auto endOf = [](const QTextBlock &block) { return block.position() + block.length() - 1; };
    int end = std::min(endOf(last), to + CharsAround);
    for (int lines = 0; lines < LinesAround && end == endOf(last) && last.next().isValid(); ++lines) {
        last = last.next();
        end = std::min(endOf(last), to + CharsAround);
    }
    return {start, end};
}

} // namespace

SpellMarker::SpellMarker(TextBox &notes, SpellChecker &checker) : QObject(&notes), m_notes(notes), m_checker(checker)
{
    m_notes.setPaintHook([this](QPainter &painter, const QRect &shown) { paint(painter, shown); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &SpellMarker::start);
    connect(&m_slice, &QTimer::timeout, this, &SpellMarker::checkSlice);
    connect(m_notes.document(), &QTextDocument::contentsChange, this, &SpellMarker::schedule);
    connect(m_notes.verticalScrollBar(), &QScrollBar::valueChanged, this, &SpellMarker::schedule);
    connect(m_notes.verticalScrollBar(), &QScrollBar::rangeChanged, this, &SpellMarker::schedule);
    m_notes.viewport()->installEventFilter(this);
    connect(&m_checker, &SpellChecker::changed, this, [this] {
        m_misspelt.clear();
        m_shownRevision = -1; // the same words may read otherwise now
        schedule();
    });
}

bool SpellMarker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        schedule();
    return QObject::eventFilter(watched, event);
}

void SpellMarker::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_shownRevision = -1;
    if (enabled) {
        schedule();
        return;
    }
    m_settle.stop();
    m_slice.stop();
    m_found.clear();
    setMarks({});
}

QList<QTextCursor> SpellMarker::marks() const
{
    QList<QTextCursor> marks;
    if (m_stale)
        return marks;
    for (const QTextCursor &mark : m_marks) {
        if (mark.hasSelection()) // a word deleted since leaves an empty cursor
            marks.append(mark);
    }
    return marks;
}

void SpellMarker::setMarks(QList<QTextCursor> marks)
{
    if (marks.isEmpty() && m_marks.isEmpty())
        return;
    // Only the lines whose marks changed are painted again: a check that finds what
    // was there paints nothing, so a key typed meanwhile waits for no repaint.
    const auto spans = [](const QList<QTextCursor> &list, bool shown) {
        QList<std::pair<int, int>> found;
        for (const QTextCursor &mark : list) {
            if (shown && mark.hasSelection())
                found.append({mark.selectionStart(), mark.selectionEnd()});
        }
        return found;
    };
    QList<std::pair<int, int>> before = spans(m_marks, !m_stale), after = spans(marks, true);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    m_stale = false;
    m_marks = std::move(marks);
    QRegion changed;
    const int width = m_notes.viewport()->width();
    const auto line = [&](int from, int to) {
        QTextCursor start(m_notes.document()), end(m_notes.document());
        start.setPosition(from);
        end.setPosition(to);
        const QRect first = m_notes.cursorRect(start), last = m_notes.cursorRect(end);
        changed += QRect(0, first.top(), width, last.bottom() - first.top() + 1);
    };
    for (const auto &[from, to] : before) {
        if (!std::binary_search(after.begin(), after.end(), std::pair(from, to)))
            line(from, to);
    }
    for (const auto &[from, to] : after) {
        if (!std::binary_search(before.begin(), before.end(), std::pair(from, to)))
            line(from, to);
    }
    if (!changed.isEmpty())
        m_notes.viewport()->update(changed.boundingRect());
}

void SpellMarker::schedule()
{
    // Never a cursor made or dropped here: this runs within the document's signals,
    // and a cursor dropped while the document is emptied for a new text is one the
    // document goes on adjusting. The marks of a text replaced are hidden at once,
    // and go at the next check.
    if (m_notes.note().loading())
        m_stale = true;
    // A restart of a timer and nothing more: a load in pieces or a key costs no check.
    if (m_enabled)
        m_settle.start();
}

void SpellMarker::start()
{
    if (!m_enabled)
        return;
    // The dictionary opens on a thread of its own; its changed() checks again.
    if (!m_checker.prepared()) {
        m_checker.prepare();
        return;
    }
    if (!m_checker.ready()) {
        setMarks({});
        return;
    }
    if (m_notes.note().loading()) {
        m_settle.start(); // a load in pieces: its text is checked once it is in
        return;
    }
    QTextDocument &document = *m_notes.document();
    const QRect shown = m_notes.viewport()->rect();
    const auto [from, to] = around(document, m_notes.cursorForPosition(shown.topLeft()).position(),
                                   m_notes.cursorForPosition(shown.bottomRight()).position());
    if (from == m_shownFrom && to == m_shownTo && document.revision() == m_shownRevision && !m_stale)
        return;
    m_shownFrom = from;
    m_shownTo = to;
    m_shownRevision = document.revision();
    m_next = from;
    m_end = to;
    m_found.clear();
    checkSlice();
}

void SpellMarker::checkSlice()
{
    QTextDocument &document = *m_notes.document();
    if (document.revision() != m_shownRevision) {
        schedule(); // edited meanwhile: checked again once still
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (m_next < m_end && !slice.hasExpired(SliceMs)) {
        const QTextBlock block = document.findBlock(m_next);
        if (!block.isValid())
            break;
        // Only the piece checked is read out of the paragraph, which may be megabytes.
        const int blockSize = block.length() - 1;
        const int inBlock = m_next - block.position();
        const int readTo = std::min(blockSize, std::min(m_end - block.position(), inBlock + SliceChars) + LongestRun);
        QTextCursor reading(&document);
        reading.setPosition(m_next);
        reading.setPosition(block.position() + readTo, QTextCursor::KeepAnchor);
        const QString text = reading.selectedText();
        int upTo = std::min<int>(int(text.size()), std::min(m_end - block.position(), inBlock + SliceChars) - inBlock);
        // A piece of a long paragraph ends at a space, so that no word is cut; a run
        // without one longer than any word is cut all the same.
        while (upTo < text.size() && upTo > 0 && !text[upTo].isSpace())
            ++upTo;
        const QStringView part = QStringView(text).first(upTo);
        // A line checked before, unchanged, is not split into words again.
        const QString key = part.toString();
        auto misspelt = m_misspelt.constFind(key);
        if (misspelt == m_misspelt.cend()) {
            QList<WordFinder::Word> words;
            for (const WordFinder::Word &word : WordFinder::words(part)) {
                if (!m_checker.isCorrect(part.sliced(word.start, word.length)))
                    words.append(word);
            }
            if (m_misspelt.size() >= MisspeltLimit)
                m_misspelt.clear();
            misspelt = m_misspelt.insert(key, words);
        }
        for (const WordFinder::Word &word : *misspelt) {
            QTextCursor mark(&document);
            mark.setPosition(m_next + int(word.start));
            mark.setPosition(m_next + int(word.start + word.length), QTextCursor::KeepAnchor);
            m_found.append(mark);
        }
        m_next = inBlock + upTo >= blockSize ? block.position() + block.length() : m_next + upTo;
    }
    if (m_next < m_end) {
        m_slice.start();
        return;
    }
    show();
}

QColor SpellMarker::markColour(const QPalette &palette)
{
    // Red, lighter on a dark background so that it reads there too.
    return palette.color(QPalette::Base).lightnessF() < 0.5 ? QColor(0xff, 0x6b, 0x6b) : QColor(0xd0, 0x00, 0x00);
}

void SpellMarker::show()
{
    setMarks(std::exchange(m_found, {}));
}

void SpellMarker::paint(QPainter &painter, const QRect &shown) const
{
    if (m_marks.isEmpty() || m_stale)
        return;
    // A wave under the word, as other editors mark a misspelling: a zigzag of two
    // pixels' height, a period of four.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markColour(m_notes.palette()), 1.0));
    const QRect area = m_notes.viewport()->rect();
    // Only the marks in the part painted: a cursor's place costs a walk over the
    // lines from the screen's top, and at each key only the key's line is painted.
    const int from = m_notes.cursorForPosition(shown.topLeft()).position();
    const int to = m_notes.cursorForPosition(shown.bottomRight()).position();
    const auto wave = [&painter](qreal left, qreal right, qreal y) {
        QPolygonF line;
        for (int step = 0; left + 2.0 * step < right + 0.5; ++step)
            line.append(QPointF(left + 2.0 * step, step % 2 ? y - 1.5 : y + 0.5));
        painter.drawPolyline(line);
    };
    for (const QTextCursor &mark : m_marks) {
        if (!mark.hasSelection() || mark.selectionEnd() < from || mark.selectionStart() > to)
            continue;
        QTextCursor start(mark), end(mark);
        start.setPosition(mark.selectionStart());
        end.setPosition(mark.selectionEnd());
        const QRect first = m_notes.cursorRect(start), last = m_notes.cursorRect(end);
        if (last.bottom() < shown.top() || first.top() > shown.bottom())
            continue;
        if (first.top() == last.top()) {
            wave(first.left(), last.left(), first.bottom() - 1.0);
        } else { // a word wrapped across lines
            wave(first.left(), area.right(), first.bottom() - 1.0);
            wave(area.left(), last.left(), last.bottom() - 1.0);
        }
    }
    painter.restore();
}
