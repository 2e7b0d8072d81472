// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftstore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DraftJournal;
class NoteDocument;

// Once the note is in the text area: the unsaved text earlier Quillets left, to
// offer back. Only drafts whose Quillet has ended are looked at, so two Quillets on
// one note never take each other's. Each unsaved text is offered once: a draft whose
// text a later run took over (restored, then left unsaved in turn) is superseded by
// that run's draft and goes with it; drafts of runs that were open at the same time
// are offered together, in one question. A text that Load Theirs set aside is
// offered as that, and a text held by several drafts once.
class DraftRecovery
{
    Q_DECLARE_TR_FUNCTIONS(DraftRecovery)
public:
    // `restoredOver` is told what the restored text was made over, and the note it
    // belongs to, before the text goes in.
    using RestoredOver = std::function<void(const DraftFormat::MadeOver &, const QString &)>;
    DraftRecovery(const DraftStore &store, DraftJournal &journal, NoteDocument &note, RestoredOver restoredOver);

    struct Offer
    {
        QList<DraftStore::Orphan> drafts;     // the texts offered, newest first
        QList<DraftStore::Orphan> superseded; // go with them, whatever the answer
    };
    // The unsaved texts to offer. Drafts with no text, or with the text the text area
    // holds, are removed on the way, with all they supersede.
    [[nodiscard]] std::optional<Offer> findUnsaved() const;
    // The question for the user about them.
    static QString question(const Offer &offer);

    // Puts the offered text into the text area, unsaved, as one edit that undo takes
    // back (several texts one after another, the newest first, each of the others
    // after a line saying when it was last changed). A save then asks before
    // replacing a note changed since the draft was made. The old drafts go once this
    // window's own draft holds the text. A large text goes on going in after this
    // returns (see TextIntake).
    void restore(const Offer &offer);
    void discard(const Offer &offer);

private:
    const DraftStore &m_store;
    DraftJournal &m_journal;
    NoteDocument &m_note;
    const RestoredOver m_restoredOver;
};
