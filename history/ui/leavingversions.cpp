// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/leavingversions.h"

#include "controls/textbox.h"
#include "conventions/ui/usermessages.h"
#include "history/conflictcopies.h"
#include "history/lostlines.h"
#include "history/versionkeeper.h"
#include "notes/notefilestate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr int PollMs = 250;

} // namespace

LeavingVersions::LeavingVersions(QWidget &window, TextBox &notes, UserMessages &messages, VersionKeeper &keeper,
                                 int copyWaitMs)
    : m_window(window), m_notes(notes), m_messages(messages), m_keeper(keeper), m_copyWaitMs(copyWaitMs)
{
    m_poll.setSingleShot(true);
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &LeavingVersions::lookForCopy);
}

void LeavingVersions::onRead(const NoteFileState &state)
{
    m_coming.hold(state.way().file(), state.version());
    m_comingHash = state.contentHash();
    m_hashKey = state.hashKey();
    m_comingKept.reset();
}

void LeavingVersions::hold(const NoteFileState &state, bool bySave)
{
    // The file held since it was read, if it was: the note's path may lead to
    // another by now, and this one may have left meanwhile.
    if (m_coming.holds(state.version())) {
        m_held.take(m_coming);
        m_heldKept = m_comingKept.has_value();
        if (m_comingKept)
            m_kept = *m_comingKept;
    } else if (!m_held.holds(state.version())) {
        m_held.hold(state.way().file(), state.version());
        m_heldKept = false;
    }
    m_coming.release();
    m_comingKept.reset();
    m_heldBySave = bySave;
    m_last = state.version();
    m_lastHash = state.contentHash();
    m_hashKey = state.hashKey();
}

void LeavingVersions::onReplacedOutside()
{
    if (!m_heldKept && m_held.held()) {
        // Its bytes as they are now, while they are still the version's.
        m_kept
            = m_held.intact() ? m_keeper.keep(m_held.descriptor(), m_held.version(), m_lastHash, m_hashKey) : QString();
        if (m_kept.isEmpty() && !m_notes.document()->isModified()) {
            // Written over in place, the file holds nothing of the version any more; the
            // window's unedited text is it, as a save would write it.
            QByteArray bytes;
            m_notes.note().textInPieces([&bytes](QStringView piece) { bytes += piece.toUtf8(); });
            m_kept = m_keeper.keepBytes(bytes, m_held.version());
        }
        m_heldKept = true;
    }
    // The version still going in left before it was all in: only its file holds it.
    if (m_coming.held() && !m_comingKept)
        m_comingKept = m_coming.intact()
                           ? m_keeper.keep(m_coming.descriptor(), m_coming.version(), m_comingHash, m_hashKey)
                           : QString();
}

LeavingVersions::Before LeavingVersions::beforeFollowing() const
{
    // The save counts even when its file could not be held (another user's).
    const bool bySave = m_heldBySave && m_last.kind() == FileVersion::Regular;
    // Only a save can lose anything to the version followed.
    return {bySave ? m_notes.document()->toRawText() : QString(), bySave, m_last.size(), m_last.modifiedNs(),
            m_lastHash};
}

void LeavingVersions::onFollowed(const Before &before, const NoteFileState &state)
{
    const QString kept = m_heldKept ? m_kept : QString();
    hold(state, false);
    const QString now = m_notes.document()->toRawText();
    if (m_lost) {
        // Still looking for the copy of a save that lost: a further version counts
        // against that save, and telling it goes on unless its lines came back.
        m_lost->file = state.way().file();
        m_lost->hashKey = state.hashKey();
        if (LostLines::of(m_lost->saved.raw, now, QChar::ParagraphSeparator).isEmpty()) {
            m_lost.reset();
            m_poll.stop();
        }
        return;
    }
    if (!before.bySave)
        return;
    // Unedited since its save (or the window would not follow), the text replaced
    // is the one saved.
    if (LostLines::of(before.raw, now, QChar::ParagraphSeparator).isEmpty())
        return;
    m_lost = Lost{state.way().file(), before, state.hashKey(), kept, 0};
    lookForCopy();
}

void LeavingVersions::lookForCopy()
{
    if (!m_lost)
        return;
    const QString copy = ConflictCopies::holding(m_lost->file, m_lost->saved.size, m_lost->saved.hash, m_lost->hashKey);
    if (copy.isEmpty() && m_lost->waitedMs < m_copyWaitMs) {
        m_lost->waitedMs += PollMs;
        m_poll.start();
        return;
    }
    tell(copy);
}

void LeavingVersions::tell(const QString &copy)
{
    const Lost lost = *std::exchange(m_lost, std::nullopt);
    const QString at = QLocale().toString(QDateTime::fromMSecsSinceEpoch(lost.saved.writtenNs / 1'000'000).time(),
                                          QLocale::ShortFormat);
    QString words;
    // Only the engine's conflict copy shows that another machine saved; without one
    // the version may as well be another program's on this machine.
    if (!copy.isEmpty() && !lost.kept.isEmpty())
        words = tr("Another machine's save won: the note now holds its version. Your save of %1 is kept in the "
                   "conflict copy and in the note's history.\n\nConflict copy: %2\nHistory: %3")
                    .arg(at, copy, lost.kept);
    else if (!copy.isEmpty())
        words = tr("Another machine's save won: the note now holds its version. Your save of %1 is kept in the "
                   "conflict copy.\n\nConflict copy: %2")
                    .arg(at, copy);
    else if (!lost.kept.isEmpty())
        words = tr("The text you saved at %1 was replaced by a version written outside Quillet. Your save is kept "
                   "in the note's history.\n\nHistory: %2")
                    .arg(at, lost.kept);
    else
        words = tr("The text you saved at %1 was replaced by a version written outside Quillet.").arg(at);
    words += QStringLiteral("\n\n")
             + tr("Put Back adds the lines your save had and this version lacks to the end of the note, as one edit "
                  "that Ctrl+Z takes back; Save Changes then keeps them in the note.");
    m_offered << lost.saved.raw;
    // The box takes no keys, so a screen reader hears its words from here.
    emit said(words);
    m_messages.offerPutBack(&m_window, QCoreApplication::applicationName(), words,
                            [self = QPointer<LeavingVersions>(this)](bool putBack) {
                                if (self)
                                    self->answered(putBack);
                            });
}

// The lines of every save told of that the text lacks now, at the note's end, each
// on a line of its own, in one edit.
void LeavingVersions::answered(bool putBack)
{
    const QStringList saves = std::exchange(m_offered, {});
    if (!putBack)
        return;
    QString now = m_notes.document()->toRawText();
    QStringList lines;
    for (const QString &saved : saves) {
        const QStringList lacking = LostLines::of(saved, now, QChar::ParagraphSeparator);
        for (const QString &line : lacking)
            now += QChar::ParagraphSeparator + line;
        lines += lacking;
    }
    if (lines.isEmpty())
        return;
    QTextCursor cursor(m_notes.document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    bool first = true;
    for (const QString &line : std::as_const(lines)) {
        if (!first || !cursor.block().text().isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
        first = false;
    }
    cursor.endEditBlock();
    m_notes.setTextCursor(cursor);
    m_notes.ensureCursorVisible();
}
