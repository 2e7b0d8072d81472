// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/spellmarker.h"

#include "controls/textbox.h"
#include "spelling/spellchecker.h"
#include "spelling/wordfinder.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// Lines checked beyond the screen's top and bottom, so that a step of scrolling
// shows marks at once.
constexpr int LinesAround = 20;
// A slice of checking: so long at most, then the window's events come first.
constexpr int SliceMs = 4;
// So many characters at most checked at a time out of one paragraph.
constexpr int SliceChars = 4096;

QColor markColour(const QPalette &palette)
{
    // Red, lighter on a dark background so that it reads there too.
    return palette.color(QPalette::Base).lightnessF() < 0.5 ? QColor(0xff, 0x6b, 0x6b) : QColor(0xd0, 0x00, 0x00);
}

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

SpellMarker::SpellMarker(TextBox &notes, SpellChecker &checker) : m_notes(notes), m_checker(checker)
{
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
    m_notes.setExtraSelections({});
}

QList<QTextCursor> SpellMarker::marks() const
{
    QList<QTextCursor> marks;
    for (const QTextEdit::ExtraSelection &mark : m_notes.extraSelections())
        marks.append(mark.cursor);
    return marks;
}

void SpellMarker::schedule()
{
    // A restart of a timer and nothing more: a load in pieces or a key costs no check.
    if (m_enabled && m_checker.ready())
        m_settle.start();
    else if (m_enabled && !m_notes.extraSelections().isEmpty())
        m_notes.setExtraSelections({});
}

void SpellMarker::start()
{
    if (!m_enabled || !m_checker.ready())
        return;
    if (m_notes.loading()) {
        m_settle.start(); // a load in pieces: its text is checked once it is in
        return;
    }
    QTextDocument &document = *m_notes.document();
    const QRect shown = m_notes.viewport()->rect();
    const auto [from, to] = around(document, m_notes.cursorForPosition(shown.topLeft()).position(),
                                   m_notes.cursorForPosition(shown.bottomRight()).position());
    if (from == m_shownFrom && to == m_shownTo && document.revision() == m_shownRevision)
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
        const QString text = block.text();
        const int inBlock = m_next - block.position();
        int upTo = std::min<int>(int(text.size()), std::min(m_end - block.position(), inBlock + SliceChars));
        // A piece of a long paragraph ends at a space, so that no word is cut.
        while (upTo < text.size() && upTo > inBlock && !text[upTo].isSpace())
            ++upTo;
        const QStringView part = QStringView(text).sliced(inBlock, upTo - inBlock);
        for (const WordFinder::Word &word : WordFinder::words(part)) {
            if (m_checker.isCorrect(part.sliced(word.start, word.length)))
                continue;
            QTextCursor mark(&document);
            mark.setPosition(m_next + int(word.start));
            mark.setPosition(m_next + int(word.start + word.length), QTextCursor::KeepAnchor);
            m_found.append(mark);
        }
        m_next = upTo >= text.size() ? block.position() + block.length() : block.position() + upTo;
    }
    if (m_next < m_end) {
        m_slice.start();
        return;
    }
    show();
}

void SpellMarker::show()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(markColour(m_notes.palette()));
    // The layout draws a format's underline only with the text it draws again.
    format.setForeground(m_notes.palette().color(QPalette::Text));
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(m_found.size());
    for (const QTextCursor &cursor : std::as_const(m_found))
        marks.append({cursor, format});
    m_notes.setExtraSelections(marks);
}
