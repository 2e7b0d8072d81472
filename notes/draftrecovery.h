// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "notes/draftstore.h"

#include <QString>

#include <optional>

class DraftJournal;
class TextBox;

// Once the note is in the text area: the unsaved text an earlier Quillet left, to
// offer back. Only drafts whose Quillet has ended are looked at, so two Quillets on
// one note never take each other's.
class DraftRecovery
{
public:
    DraftRecovery(const DraftStore &store, DraftJournal &journal, TextBox &noteEdit);

    // The newest draft whose text differs from the text area's. Drafts with no text
    // or the same text are removed on the way; older ones that differ are left for
    // a later start.
    [[nodiscard]] std::optional<DraftStore::Orphan> findUnsaved() const;
    // The question for the user about it.
    static QString question(const DraftStore::Orphan &draft);

    // Puts the draft's text into the text area, unsaved, as one edit that undo takes
    // back; the old draft goes once this window's own draft holds the text.
    void restore(const DraftStore::Orphan &draft);
    void discard(const DraftStore::Orphan &draft);

private:
    const DraftStore &m_store;
    DraftJournal &m_journal;
    TextBox &m_noteEdit;
};
