// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/noteplace.h"

#include <QString>

#include <functional>
#include <optional>

// What the program keeps between runs, in $XDG_CONFIG_HOME/quillet/quillet.conf, an
// INI file (`[TextArea]`, `PointSize=`; `[Places]`): read when asked, written at each change,
// whole or not at all. Only a regular file is read or replaced, as the note is: a
// link of the user's or root's is followed and stays a link; a FIFO, a device, a
// folder, a loop of links or a file larger than a settings file can be gives the
// defaults and keeps nothing, as does a missing, unreadable or damaged file. So does
// anything another user could have chosen: a link they own on the way, a folder
// they may write, a file of theirs. The folder is closed to others (0700) and the
// file is the user's alone (0600), whatever the umask. Nothing the user typed
// depends on it.
class ProgramSettings
{
public:
    // `path`: the settings file; empty, nothing is read or kept. `beforeWrite`, when
    // given, is called between a change's read of the file and its write.
    explicit ProgramSettings(const QString &path, std::function<void()> beforeWrite = {});
    static QString standardPath();

    // The text area's font size in points; nothing: the default.
    std::optional<qreal> textPointSize() const;
    void setTextPointSize(std::optional<qreal> points);

    // Where the user was in the note at `notesPath` when its window last closed, as
    // PlacesSection keeps it (`[Places]`); nothing when no place is kept for it.
    std::optional<NotePlace> notePlace(const QString &notesPath) const;
    // Keeps `place` as the note's, the most recent of the notes' places.
    void keepNotePlace(const QString &notesPath, const NotePlace &place);
    // The spelling check, [Spelling]: on unless turned off; the dictionary's
    // language, empty for the one the user's locale picks.
    bool spellCheck() const;
    void setSpellCheck(bool on);
    QString spellLanguage() const;
    void setSpellLanguage(const QString &language);

private:
    std::optional<QByteArray> entry(const QByteArray &section, const QByteArray &key) const;
    void setEntry(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    QString m_path;
    std::function<void()> m_beforeWrite;
};
