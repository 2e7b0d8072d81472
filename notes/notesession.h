// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftbase.h"
#include "history/notehistory.h"
#include "notes/notecommands.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"
#include "notes/notewatch.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class AppPath;
class ViewDocument;
class NoteDocument;
class ViewFrame;

// The note file as this window knows it, and everything the window does with it:
// the load at start-up (through the document view), a load again when it changed
// elsewhere or the user asks, the save with its check for changes made elsewhere,
// and the watch. It alone holds what the file held at the last load or save.
class NoteSession
{
public:
    NoteSession(const QObject &window, const AppPath &appPath, ViewDocument &view, NoteDocument &notes,
                NoteCommands::SavePause savePause = {}, int watchSettleMs = NoteWatch::SettleMs,
                const QString &historyFolder = QString());

    // `read` runs each time a version of the file has been read (at start-up, or
    // again), before it goes into the text area.
    using Read = std::function<void(const NoteFileState &state)>;
    void onRead(Read read) { m_read = std::move(read); }

    // The start-up load, as the view reports it: see NoteLoader.
    [[nodiscard]] bool onDocumentComplete(ViewFrame *frame, const QVariant &url);
    [[nodiscard]] std::optional<QString> onNavigateError(const QString &address, const QString &reason) const;

    // How the file's version goes into the text area: following the file, as the
    // text itself (unmodified, the cursor on its line, the view where it was), or as
    // one edit that undo takes back, after which the text is unmodified.
    enum class Reload { Follow, AsEdit };
    // Reads the file once, as loading does, and puts its version in as `how` says
    // (through the text area's intake: a large one goes on after this returns);
    // `beforeReplacing` runs once it has been read, just before, and says how it goes
    // in after all. Returns why it could not be read; a file still being written when
    // it is followed is looked at again after the watch's wait.
    using BeforeReplacing = std::function<Reload(Reload how)>;
    std::optional<QString> reload(Reload how, const BeforeReplacing &beforeReplacing = {});
    // Whether the last reload() found the file larger than the text area holds: the
    // text stays as it was, and a save does not replace the file (see NoteCommands).
    bool reloadTooLarge() const { return m_tooLarge; }

    // What a draft of the text on screen is made over.
    DraftBase draftBase() const;

    // Its parts, for those that use one alone: the save and Clear All, with the
    // question when the file changed elsewhere.
    NoteCommands &commands() { return m_commands; }
    // The versions saves replaced; it keeps nothing when no history folder was given.
    NoteHistory &history() { return m_history; }
    // Changes made elsewhere, told once it is started (changed(), deleted(),
    // cannotWatch()).
    NoteWatch &watch() { return m_watch; }
    const NoteWatch &watch() const { return m_watch; }
    // What the file held at the last load or save.
    NoteFileState &fileState() { return m_fileState; }
    const NoteFileState &fileState() const { return m_fileState; }

private:
    const QString m_notesPath;
    NoteDocument &m_notes;
    NoteFileState m_fileState;
    NoteHistory m_history;
    NoteLoader m_loader;
    NoteCommands m_commands;
    NoteWatch m_watch;
    Read m_read;
    bool m_tooLarge = false;
};
