// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class QTextDocument;

// The drafts of one note in the state folder: one file a running Quillet, named
// after the note's path and the run, and locked while that Quillet runs.
class DraftStore
{
public:
    DraftStore(const QString &folder, const QString &notesPath);

    // The raw text of a document is read this many code units at a time for a draft.
    static constexpr qsizetype Piece = qsizetype(1024) * 1024;

    // A new draft file name for this run; empty when drafts are not kept.
    QString newDraftPath() const;
    // Writes a draft holding `raw` (the editor's raw text) whole, over a version of
    // the note no longer known, and returns its path; empty when it could not be
    // written or drafts are not kept. Text about to leave the text area stays on
    // disk this way until its window ends or saves.
    QString keepAside(const QString &raw, const QString &lineBreak) const;
    // The same for the raw text of `document`, written a piece at a time.
    QString keepAside(const QTextDocument &document, const QString &lineBreak) const;

    // A draft left by a Quillet that has ended. It stays locked, so that no other
    // Quillet takes it too, while this object lives.
    struct Orphan
    {
        QString path;
        std::optional<DraftFormat::Draft> draft; // nothing: no complete batch
        std::shared_ptr<int> lock;
    };
    // The drafts of this note that no running Quillet holds, skipping `own` and any
    // file that is not the user's own.
    QList<Orphan> orphans(const QString &own) const;
    // The draft at `path`, one keepAside() wrote, when it is the user's own and holds
    // a complete batch.
    std::optional<DraftFormat::Draft> readSetAside(const QString &path) const;

private:
    QString keepAside(const std::function<void(const std::function<void(QStringView)> &)> &give, qsizetype length,
                      const QString &lineBreak) const;
    QString m_folder;
    QString m_notesPath;
    QString m_prefix; // what each draft file name of this note starts with
};
