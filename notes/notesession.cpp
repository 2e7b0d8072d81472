// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notesession.h"

#include "document/notedocument.h"
#include "document/textintake.h"
#include "files/apppath.h"
#include "files/pathtarget.h"

#include <QRandomGenerator>

#include <memory>

NoteSession::NoteSession(const QObject &window, const AppPath &appPath, ViewDocument &view, NoteDocument &notes,
                         NoteCommands::SavePause savePause, int watchSettleMs, const QString &historyFolder)
    : m_notesPath(appPath.notesPath()), m_notes(notes),
      m_fileState(QRandomGenerator::system()->generate64(), m_notesPath), m_history(historyFolder, m_notesPath),
      m_loader(window, appPath, view, notes, m_fileState),
      m_commands(appPath, notes, m_fileState, std::move(savePause), &m_history),
      m_watch(m_notesPath, m_fileState, watchSettleMs)
{
}

bool NoteSession::onDocumentComplete(ViewFrame *frame, const QVariant &url)
{
    return m_loader.onDocumentComplete(frame, url, [this] {
        if (m_read)
            m_read(m_fileState);
    });
}

std::optional<QString> NoteSession::onNavigateError(const QString &address, const QString &reason) const
{
    return m_loader.onNavigateError(address, reason);
}

std::optional<QString> NoteSession::reload(Reload how, const BeforeReplacing &beforeReplacing)
{
    QString problem;
    std::optional<NoteWatch::Version> theirs = NoteWatch::read(m_notesPath, problem, {}, &m_tooLarge);
    if (!theirs) {
        // Still being written: looked at again. Another user's link is never read
        // through, however often it is looked at, nor a file too large to show.
        if (how == Reload::Follow && !m_tooLarge && FileVersion::of(m_notesPath).kind() == FileVersion::Regular
            && PathTarget::of(m_notesPath).trusted())
            m_watch.checkAgain();
        return problem;
    }
    if (beforeReplacing)
        how = beforeReplacing(how);
    // A save waits for the text to be in, so the file's version is known from now.
    m_fileState.loaded(theirs->version, theirs->bytes);
    if (m_read)
        m_read(m_fileState);
    const auto version = std::make_shared<const NoteWatch::Version>(std::move(*theirs));
    m_notes.intake().start(
        how == Reload::Follow ? NoteDocument::Intake::Follow : NoteDocument::Intake::AsEdit,
        [version](const NoteDocument::PieceTaker &take) { version->textInPieces(take); }, version->bytes.size());
    return std::nullopt;
}

DraftBase NoteSession::draftBase() const
{
    const FileVersion version = m_fileState.version();
    return {m_fileState.origin(), version.kind(), version.size(), m_fileState.contentHash(), m_fileState.hashKey()};
}
