// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/ui/placekeeper.h"

#include "controls/textbox.h"
#include "files/programsettings.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

bool sameVersion(const NotePlace &place, const FileVersion &version)
{
    return version.kind() == FileVersion::Regular && place.size == version.size()
           && place.modifiedNs == version.modifiedNs();
}

} // namespace

PlaceKeeper::PlaceKeeper(TextBox &notes, ProgramSettings &settings, const QString &notesPath,
                         std::function<FileVersion()> noteVersion)
    : m_notes(notes), m_settings(settings), m_notesPath(notesPath), m_noteVersion(std::move(noteVersion))
{
}

PlaceKeeper::~PlaceKeeper()
{
    keep();
}

void PlaceKeeper::putBack()
{
    m_shown = true;
    const std::optional<NotePlace> kept = m_settings.notePlace(m_notesPath);
    if (!kept || !sameVersion(*kept, m_noteVersion()))
        return;
    QTextDocument &document = *m_notes.document();
    // A position between the halves of a surrogate pair, or inside a character made
    // of several, is none the cursor can take: the one before it is.
    const auto nearest = [&document](int position) {
        position = std::clamp(position, 0, document.characterCount() - 1);
        const QTextBlock block = document.findBlock(position);
        const QTextLayout *layout = block.layout();
        while (layout && position > block.position() && !layout->isValidCursorPosition(position - block.position()))
            --position;
        return position;
    };
    QTextCursor cursor(&document);
    cursor.setPosition(nearest(kept->position));
    m_notes.setTextCursor(cursor);
    scrollToTop(nearest(kept->top));
}

void PlaceKeeper::keep()
{
    if (!m_shown)
        return;
    const FileVersion version = m_noteVersion();
    if (version.kind() != FileVersion::Regular)
        return;
    m_settings.keepNotePlace(m_notesPath,
                             {version.size(), version.modifiedNs(), m_notes.textCursor().position(), topPosition()});
}

// The vertical scroll bar counts the lines shown, wrapped lines each: the first
// character of its line is what stays at the top, however the lines wrap next time.
int PlaceKeeper::topPosition() const
{
    const QTextDocument &document = *m_notes.document();
    const int line = m_notes.verticalScrollBar()->value();
    const QTextBlock block = document.findBlockByLineNumber(line);
    if (!block.isValid())
        return 0;
    const int inBlock = line - block.firstLineNumber();
    const QTextLayout *layout = block.layout();
    if (inBlock > 0 && layout && inBlock < layout->lineCount())
        return block.position() + layout->lineAt(inBlock).textStart();
    return block.position();
}

void PlaceKeeper::scrollToTop(int position)
{
    QTextDocument &document = *m_notes.document();
    const QTextBlock block = document.findBlock(position);
    // Lays the paragraph out, so that its lines are known.
    (void)document.documentLayout()->blockBoundingRect(block);
    int inBlock = 0;
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        inBlock = std::max(0, layout->lineForTextPosition(position - block.position()).lineNumber());
    m_notes.verticalScrollBar()->setValue(block.firstLineNumber() + inBlock);
}
