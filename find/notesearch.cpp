// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/notesearch.h"

#include "document/notedocument.h"
#include "document/standins.h"
#include "document/textcaret.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// What the user typed, as the text area holds it.
QString raw(QString text)
{
    StandIns::putIn(text);
    return text;
}

qsizetype length(const NoteDocument &notes)
{
    return notes.textDocument().characterCount() - 1; // less the last line's end, which is no character
}

} // namespace

NoteSearch::NoteSearch(NoteDocument &notes, TextCaret &caret, Pace pace) : m_notes(notes), m_caret(caret), m_pace(pace)
{
    m_next.setSingleShot(true);
    m_workingTimer.setSingleShot(true);
    m_workingTimer.setInterval(m_pace.workingAfterMs);
    connect(&m_next, &QTimer::timeout, this, &NoteSearch::step);
    connect(&m_workingTimer, &QTimer::timeout, this, &NoteSearch::working);
    connect(&m_scan, &QFutureWatcher<Scanned>::finished, this, [this] { scanned(m_scan.result()); });
    connect(&m_notes.textDocument(), &QTextDocument::contentsChanged, this, [this] {
        ++m_edits;
        if (!busy()) { // no second copy of a large note kept past its use
            m_text.clear();
            m_copied = -1;
        }
    });
}

NoteSearch::~NoteSearch()
{
    m_scan.waitForFinished();
}

void NoteSearch::findNext(const QString &what, const TextSearch::Options &options)
{
    start({Kind::Find, raw(what), QString(), options});
}

void NoteSearch::replace(const QString &what, const QString &with, const TextSearch::Options &options)
{
    cancel();
    QTextCursor cursor = m_caret.caret();
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (cursor.hasSelection() && cursor.selectedText().compare(raw(what), cs) == 0) {
        cursor.insertText(raw(with));
        m_caret.setCaret(cursor, false);
    }
    findNext(what, options);
}

void NoteSearch::replaceAll(const QString &what, const QString &with, const TextSearch::Options &options)
{
    start({Kind::ReplaceAll, raw(what), raw(with), options});
}

void NoteSearch::cancel()
{
    if (!busy())
        return;
    const qsizetype replaced = m_replaced;
    stop();
    emit cancelled(replaced);
}

void NoteSearch::start(Job job)
{
    stop();
    m_job = std::move(job);
    m_workingTimer.start();
    step(); // a small note is searched at once
}

// One piece of the work, then back to the window's events.
void NoteSearch::step()
{
    if (!busy())
        return;
    if (replacing()) {
        replaceSlice();
        return;
    }
    if (m_copied < 0 || m_copyEdits != m_edits) { // no copy yet, or edited since it began
        m_text.clear();
        m_copied = 0;
        m_copyEdits = m_edits;
    }
    if (m_copied == 0 && length(m_notes) <= m_pace.wholeCopy) {
        m_text = m_notes.textDocument().toRawText(); // five times as fast as in slices, and short
        m_copied = m_text.size();
    }
    if (m_copied < length(m_notes)) {
        copySlice();
        if (m_copied < length(m_notes)) {
            m_next.start();
            return;
        }
    }
    scan();
}

void NoteSearch::copySlice()
{
    QTextCursor slice(&m_notes.textDocument());
    slice.setPosition(int(m_copied));
    slice.setPosition(int(std::min<qsizetype>(m_copied + m_pace.characters, length(m_notes))), QTextCursor::KeepAnchor);
    m_text += slice.selectedText();
    m_copied = slice.position();
}

void NoteSearch::scan()
{
    const QTextCursor cursor = m_caret.caret();
    const qsizetype from = m_job.options.backwards ? cursor.selectionStart() : cursor.selectionEnd();
    const auto work = [text = m_text, job = m_job, from, edits = m_copyEdits] {
        Scanned result;
        result.edits = edits;
        if (job.kind == Kind::ReplaceAll)
            result.all = TextSearch::findAll(text, job.what, job.options);
        else
            result.found = TextSearch::find(text, job.what, from, job.options);
        return result;
    };
    m_scanning = true;
    if (m_text.size() <= m_pace.characters)
        scanned(work()); // a short scan holds nothing up
    else
        m_scan.setFuture(QtConcurrent::run(work));
}

void NoteSearch::scanned(const Scanned &result)
{
    if (!busy() || !m_scanning)
        return; // cancelled, or a scan of an earlier search
    m_scanning = false;
    if (result.edits != m_edits) { // edited while it ran: again, over the text as it is now
        step();
        return;
    }
    if (m_job.kind == Kind::Find) {
        const TextSearch::Found found = result.found;
        if (found.at >= 0) {
            QTextCursor select(&m_notes.textDocument());
            select.setPosition(int(found.at));
            select.setPosition(int(found.at + m_job.what.size()), QTextCursor::KeepAnchor);
            m_caret.setCaret(select, true);
        }
        const bool backwards = m_job.options.backwards;
        finish();
        emit this->found(found, backwards);
        return;
    }
    if (result.all.isEmpty()) {
        finish();
        emit replacedAll(0);
        return;
    }
    m_toReplace = result.all;
    m_replaced = 0;
    m_cursorAfter = m_caret.caret().position();
    m_caret.setTakesTyping(false); // typing would land between replacements
    replaceSlice();
}

void NoteSearch::replaceSlice()
{
    QTextCursor cursor(&m_notes.textDocument());
    if (m_replaced == 0)
        cursor.beginEditBlock();
    else
        cursor.joinPreviousEditBlock(); // one edit, for undo, however many slices
    const qsizetype shift = m_job.with.size() - m_job.what.size();
    const qsizetype end = std::min<qsizetype>(m_replaced + m_pace.replacements, m_toReplace.size());
    for (; m_replaced < end; ++m_replaced) {
        const qsizetype at = m_toReplace[m_replaced] + m_replaced * shift;
        cursor.setPosition(int(at));
        cursor.setPosition(int(at + m_job.what.size()), QTextCursor::KeepAnchor);
        cursor.insertText(m_job.with);
    }
    cursor.endEditBlock();
    if (!busy())
        return; // cancelled by a handler of the edit
    if (m_replaced < m_toReplace.size()) {
        m_next.start();
        return;
    }
    m_caret.setTakesTyping(true);
    QTextCursor after(&m_notes.textDocument());
    after.setPosition(int(std::min<qsizetype>(m_cursorAfter, length(m_notes))));
    m_caret.setCaret(after, true);
    const qsizetype count = m_replaced;
    finish();
    emit replacedAll(count);
}

void NoteSearch::stop()
{
    if (replacing())
        m_caret.setTakesTyping(true);
    finish();
}

void NoteSearch::finish()
{
    m_job = {};
    m_scanning = false;
    m_toReplace.clear();
    m_replaced = 0;
    m_next.stop();
    m_workingTimer.stop();
    if (m_copyEdits != m_edits) { // a copy the text has moved past
        m_text.clear();
        m_copied = -1;
    }
}
