// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notesearch.h"

#include "controls/standins.h"
#include "controls/textbox.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// What the user typed, as the text area holds it.
QString raw(QString text)
{
    StandIns::putIn(text);
    return text;
}

} // namespace

NoteSearch::NoteSearch(TextBox &notes) : m_notes(notes)
{
    connect(m_notes.document(), &QTextDocument::contentsChanged, this, [this] {
        m_textCurrent = false;
        m_text.clear(); // no second copy of a large note kept past its use
    });
}

const QString &NoteSearch::text()
{
    if (!m_textCurrent) {
        m_text = m_notes.document()->toRawText();
        m_textCurrent = true;
    }
    return m_text;
}

TextSearch::Found NoteSearch::findNext(const QString &what, const TextSearch::Options &options)
{
    const QString needle = raw(what);
    const QTextCursor cursor = m_notes.textCursor();
    const TextSearch::Found found = TextSearch::find(
        text(), needle, options.backwards ? cursor.selectionStart() : cursor.selectionEnd(), options);
    if (found.at >= 0) {
        QTextCursor select(m_notes.document());
        select.setPosition(int(found.at));
        select.setPosition(int(found.at + needle.size()), QTextCursor::KeepAnchor);
        m_notes.setTextCursor(select);
        m_notes.ensureCursorVisible();
    }
    return found;
}

TextSearch::Found NoteSearch::replace(const QString &what, const QString &with, const TextSearch::Options &options)
{
    QTextCursor cursor = m_notes.textCursor();
    const QString needle = raw(what);
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (cursor.hasSelection() && cursor.selectedText().compare(needle, cs) == 0) {
        cursor.insertText(raw(with));
        m_notes.setTextCursor(cursor);
    }
    return findNext(what, options);
}

qsizetype NoteSearch::replaceAll(const QString &what, const QString &with, const TextSearch::Options &options)
{
    qsizetype count = 0;
    const QString replaced = TextSearch::replaceAll(text(), raw(what), raw(with), options, &count);
    if (count == 0)
        return 0;
    const int position = m_notes.textCursor().position();
    m_notes.replaceText(replaced, m_notes.lineBreak());
    QTextCursor cursor = m_notes.textCursor();
    cursor.setPosition(std::min(position, int(replaced.size())));
    m_notes.setTextCursor(cursor);
    m_notes.ensureCursorVisible();
    return count;
}
