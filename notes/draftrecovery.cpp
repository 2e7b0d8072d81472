// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/draftrecovery.h"

#include "notes/draftjournal.h"
#include "platform/textbox.h"

#include <QFile>
#include <QLocale>
#include <QTextDocument>

DraftRecovery::DraftRecovery(const DraftStore &store, DraftJournal &journal, TextBox &noteEdit)
    : m_store(store), m_journal(journal), m_noteEdit(noteEdit)
{
}

std::optional<DraftStore::Orphan> DraftRecovery::findUnsaved() const
{
    const QList<DraftStore::Orphan> orphans = m_store.orphans(m_journal.draftPath());
    if (orphans.isEmpty())
        return std::nullopt;
    const QString shown = m_noteEdit.document()->toRawText();
    std::optional<DraftStore::Orphan> newest;
    for (const DraftStore::Orphan &orphan : orphans) {
        if (!orphan.draft || orphan.draft->raw == shown)
            QFile::remove(orphan.path);
        else if (!newest || orphan.draft->lastEdit > newest->draft->lastEdit)
            newest = orphan;
    }
    return newest;
}

QString DraftRecovery::question(const DraftStore::Orphan &draft)
{
    return QStringLiteral("Changes to the note were not saved when Quillet last ended.\n\nFile: %1\n"
                          "Last changed: %2\n\nRestore them to the text area, to look at them and save "
                          "them, or discard them for good?")
        .arg(draft.draft->notesPath, QLocale::system().toString(draft.draft->lastEdit, QLocale::LongFormat));
}

void DraftRecovery::restore(const DraftStore::Orphan &draft)
{
    m_noteEdit.replaceText(draft.draft->raw, draft.draft->lineBreak);
    m_journal.flush();
    m_journal.removeOnceWritten(draft.path);
}

void DraftRecovery::discard(const DraftStore::Orphan &draft)
{
    QFile::remove(draft.path);
}
