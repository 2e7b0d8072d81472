// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/draftjournal.h"

#include "notes/draftformat.h"
#include "notes/draftwriter.h"
#include "notes/notefilestate.h"
#include "platform/textbox.h"

#include <QDateTime>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

qsizetype textLength(const QTextDocument &document)
{
    return document.characterCount() - 1; // without the end every document has
}

} // namespace

DraftJournal::DraftJournal(TextBox &noteEdit, const NoteFileState &fileState, const QString &notesPath,
                           const QString &draftPath)
    : m_noteEdit(noteEdit), m_fileState(fileState), m_notesPath(notesPath), m_draftPath(draftPath)
{
    if (m_draftPath.isEmpty())
        return;
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushDelay);
    connect(&m_flushTimer, &QTimer::timeout, this, &DraftJournal::flush);
    connect(m_noteEdit.document(), &QTextDocument::contentsChange, this, &DraftJournal::onContentsChange);
}

DraftJournal::~DraftJournal()
{
    flush();
    if (!m_writer)
        return;
    // Waits for everything asked before: a thread's loop ends without running what
    // is still queued.
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, remove = !m_edited] { writer->close(remove); },
                              Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

DraftWriter *DraftJournal::writer()
{
    // Started at the first batch, so that a run that edits nothing pays nothing.
    if (!m_writer) {
        m_writer = new DraftWriter;
        m_writer->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
        connect(m_writer, &DraftWriter::baseLost, this, &DraftJournal::onBaseLost);
        m_thread.setObjectName(QStringLiteral("draft writer"));
        m_thread.start(QThread::LowPriority);
        QMetaObject::invokeMethod(m_writer, [writer = m_writer, path = m_draftPath] { writer->open(path); });
    }
    return m_writer;
}

void DraftJournal::restart()
{
    if (m_draftPath.isEmpty())
        return;
    m_recording = true;
    m_fileStarted = false;
    m_edited = false;
    m_pending.clear();
    m_flushTimer.stop();
    m_length = textLength(*m_noteEdit.document());
    m_wholeText = m_length < WholeTextLimit;
    if (m_writer)
        QMetaObject::invokeMethod(m_writer, [writer = m_writer] { writer->clear(); });
}

void DraftJournal::onContentsChange(int position, int removed, int added)
{
    if (!m_recording)
        return;
    const QTextDocument &document = *m_noteEdit.document();
    const qsizetype length = textLength(document);
    m_edited = true;
    m_lastEdit = QDateTime::currentMSecsSinceEpoch();
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
    if (length < WholeTextLimit)
        m_wholeText = true;
    if (!m_wholeText) {
        // The counts may take in the end of the document, which is not text.
        const qsizetype gone = std::min<qsizetype>(removed, m_length - position);
        const qsizetype come = std::min<qsizetype>(added, length - position);
        if (position > m_length || gone < 0 || come < 0 || m_length - gone + come != length) {
            m_wholeText = true; // the edit cannot be told exactly: write it all
        } else {
            QTextCursor inserted(m_noteEdit.document());
            inserted.setPosition(position);
            inserted.setPosition(position + int(come), QTextCursor::KeepAnchor);
            m_pending += DraftFormat::editRecord(position, gone, inserted.selectedText());
        }
    }
    m_length = length;
}

void DraftJournal::flush()
{
    m_flushTimer.stop();
    if (m_draftPath.isEmpty() || !m_edited || (m_pending.isEmpty() && !m_wholeText && m_fileStarted))
        return;
    DraftWriter *const writer = this->writer();
    if (!m_fileStarted) {
        m_fileStarted = true;
        // The file's bytes read back as the text only when the text does not start
        // with a byte-order mark, which reading a file drops.
        const bool base = m_fileState.version().kind() == FileVersion::Regular && !m_wholeText
                       && !m_noteEdit.document()->characterAt(0).isNull()
                       && m_noteEdit.document()->characterAt(0) != QChar::ByteOrderMark;
        QMetaObject::invokeMethod(writer, [writer, header = DraftFormat::header(m_notesPath),
                                             basePath = base ? m_notesPath : QString(),
                                             size = m_fileState.version().size(), hash = m_fileState.contentHash(),
                                             key = m_fileState.hashKey()] {
            writer->restart(header, basePath, size, hash, key);
        });
    }
    const bool whole = m_wholeText;
    QByteArray batch = whole ? DraftFormat::textRecord(m_noteEdit.document()->toRawText()) : std::move(m_pending);
    batch += DraftFormat::markRecord(m_lastEdit, m_length, m_noteEdit.lineBreak());
    m_pending.clear();
    m_wholeText = m_length < WholeTextLimit;
    QMetaObject::invokeMethod(writer, [writer, batch = std::move(batch), whole] {
        writer->append(batch, whole);
    });
}

void DraftJournal::removeOnceWritten(const QString &path)
{
    if (!m_draftPath.isEmpty())
        QMetaObject::invokeMethod(writer(), [writer = writer(), path] { writer->removeFile(path); });
}

void DraftJournal::onBaseLost()
{
    // The note file changed before its copy was made: the next batch is the whole text.
    m_wholeText = true;
    m_edited = true;
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}
