// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"
#include "files/contenthash.h"
#include "files/fileversion.h"
#include "files/pathtarget.h"

#include <QByteArrayView>
#include <QString>

// What the notes file held when this window last loaded or saved it, so that a save
// can tell whether someone else has written the file since. Until the note has been
// loaded, the file is taken to have been missing. It also keeps the way to the file
// through the links at `notesPath` as it was at the start and at each load or save:
// a save writes through no other.
class NoteFileState
{
public:
    explicit NoteFileState(quint64 hashKey, const QString &notesPath = QString());

    // Notes under this size are compared byte for byte before every save.
    static constexpr qint64 AlwaysCompareBelow = qint64(1024) * 1024;

    ContentHash newHash() const { return ContentHash(m_hashKey); }
    quint64 hashKey() const { return m_hashKey; }

    void loaded(const FileVersion &version, QByteArrayView bytes);
    void saved(const FileVersion &version, quint64 contentHash);
    // The text on screen was made over `origin`, a version of the file at `path` an
    // earlier run had (a draft restored): when the file is no longer that version,
    // the next save asks as for any change made outside this window. Until the next
    // load or save, drafts record `origin` as what their text was made over.
    void restoredOver(const DraftFormat::MadeOver &origin, const QString &path);
    const std::optional<DraftFormat::MadeOver> &origin() const { return m_origin; }

    // Whether the file at `path` is no longer what was last loaded or saved:
    // written, replaced, created or deleted since. Size, times and file identity
    // decide when they are all the same and can be trusted; otherwise the bytes do,
    // so a file touched or copied back unchanged has not changed.
    bool changedSince(const QString &path) const;

    FileVersion version() const { return m_version; }
    // The links from the note's path to its file at the last load or save.
    const PathTarget &way() const { return m_way; }
    quint64 contentHash() const { return m_contentHash; }

private:
    void takeWay();

    quint64 m_hashKey;
    QString m_notesPath;
    PathTarget m_way;
    FileVersion m_version;
    quint64 m_contentHash = 0;
    // The file's times cannot tell a later write: they are too close to when it was
    // read (the same tick of the file system's clock), or coarse, or absent, or the
    // note is small enough that reading it costs less than a millisecond. Only its
    // bytes can tell.
    bool m_timesUntrusted = false;
    std::optional<DraftFormat::MadeOver> m_origin;
    bool m_changedBeforeLoad = false; // since the restored text's origin
};
