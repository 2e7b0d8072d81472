// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/noteplace.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The notes' places in the settings file: a `[Places]` section of one line a note,
// the most recent first, keyed by the note's path as percent-encoded UTF-8 (so that
// no path can break the line or the file), each holding
// `size modifiedNs position top` in decimal. A line that is not exactly that
// is no place and is dropped at the next write. At most MostNotes notes are kept,
// in at most LargestSection bytes, so that the file never grows without bound.
class PlacesSection
{
public:
    static constexpr int MostNotes = 16;
    static constexpr qsizetype LargestSection = qsizetype(16) * 1024;

    // The place kept for the note at `notesPath` in the settings file's `bytes`.
    static std::optional<NotePlace> find(const QByteArray &bytes, const QString &notesPath);
    // `bytes` with `place` first among the places and the older ones after it, as many
    // as the bounds allow and the whole no larger than `largestFile`; every line
    // outside the section kept as it was. Nothing when even the lines outside it
    // leave no room for the place.
    static std::optional<QByteArray> with(const QByteArray &bytes, const QString &notesPath, const NotePlace &place,
                                          qsizetype largestFile);
};
