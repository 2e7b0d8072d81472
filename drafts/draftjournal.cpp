// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftjournal.h"

#include "document/notedocument.h"
#include "drafts/draftformat.h"
#include "drafts/draftstore.h"
#include "drafts/draftwriter.h"
#include "drafts/rawpieces.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

qsizetype textLength(const QTextDocument &document)
{
    return document.characterCount() - 1; // without the end every document has
}

} // namespace

DraftJournal::DraftJournal(NoteDocument &note, std::function<DraftBase()> base, const QString &notesPath,
                           const QString &draftPath, DraftWriter::Disk disk)
    : m_note(note), m_base(std::move(base)), m_notesPath(notesPath), m_draftPath(draftPath), m_disk(std::move(disk))
{
    if (m_draftPath.isEmpty())
        return;
    connect(&m_note.textDocument(), &QTextDocument::contentsChange, this, &DraftJournal::onContentsChange);
}

DraftJournal::~DraftJournal()
{
    if (!m_writer)
        return;
    // Runs after everything asked before, and ends the thread's loop itself: a loop
    // told to quit from here would end without running what is still queued.
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, remove = !m_edited] {
        writer->close(remove);
        QThread::currentThread()->quit();
    });
    connect(m_thread.get(), &QThread::finished, m_thread.get(), &QObject::deleteLater);
    if (!m_thread->wait(QDeadlineTimer(CloseWait)))
        (void)m_thread.release(); // the disk does not answer: the thread goes once it ends
}

DraftWriter *DraftJournal::writer()
{
    // Started at the first edit, so that a run that edits nothing pays nothing.
    if (!m_writer) {
        m_thread = std::make_unique<QThread>();
        m_writer = new DraftWriter(m_pending, FlushDelay, m_disk);
        m_writer->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_writer, &QObject::deleteLater);
        connect(m_writer, &DraftWriter::baseLost, this, &DraftJournal::onBaseLost);
        m_thread->setObjectName(QStringLiteral("draft writer"));
        m_thread->start(QThread::LowPriority);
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
    m_pending->clear();
    m_length = textLength(m_note.textDocument());
    // The file's bytes read back as the text only when the text does not start with
    // a byte-order mark, which reading a file drops, or a NUL.
    const QChar first = m_note.textDocument().characterAt(0);
    m_baseUsable = m_length >= WholeTextLimit && m_base().kind == FileVersion::Regular && !first.isNull()
                   && first != QChar::ByteOrderMark;
    if (m_writer)
        QMetaObject::invokeMethod(m_writer, [writer = m_writer] { writer->clear(); });
}

void DraftJournal::restartUnsaved()
{
    restart();
    if (m_draftPath.isEmpty())
        return;
    m_baseUsable = false;
    m_edited = true;
    startFile();
    handWholeText();
}

void DraftJournal::hold()
{
    m_recording = false;
}

void DraftJournal::setSupersedes(const QStringList &draftNames)
{
    m_supersedes = draftNames;
    m_fileStarted = false; // the header names them
}

void DraftJournal::startFile()
{
    m_fileStarted = true;
    DraftWriter::Start start;
    start.notesPath = m_notesPath;
    start.supersedes = m_supersedes;
    const DraftBase base = m_base();
    start.origin = base.origin;
    start.kind = base.kind;
    start.size = base.size;
    start.hash = base.hash;
    start.hashKey = base.hashKey;
    start.copyBase = m_baseUsable;
    DraftWriter *const writer = this->writer();
    QMetaObject::invokeMethod(writer, [writer, start] { writer->restart(start); });
}

void DraftJournal::onContentsChange(int position, int removed, int added)
{
    // A load is no edit: restart() follows it and bases the draft on the file, so
    // the loaded text need not be copied into a record (on a large note, the whole
    // note) only to be dropped.
    if (!m_recording || m_note.loading())
        return;
    const qsizetype before = m_length;
    m_length = textLength(m_note.textDocument());
    m_edited = true;
    if (!m_fileStarted) {
        startFile();
        if (!m_baseUsable) {
            handWholeText();
            return;
        }
    }
    // The counts may take in the end of the document, which is not text.
    const qsizetype gone = std::min<qsizetype>(removed, before - position);
    const qsizetype come = std::min<qsizetype>(added, m_length - position);
    if (position > before || gone < 0 || come < 0 || before - gone + come != m_length) {
        handWholeText(); // the edit cannot be told exactly: write it all
        return;
    }
    QTextCursor inserted(&m_note.textDocument());
    inserted.setPosition(position);
    inserted.setPosition(position + int(come), QTextCursor::KeepAnchor);
    hand(DraftFormat::editRecord(position, gone, inserted.selectedText()), false);
}

void DraftJournal::hand(const QByteArray &record, bool wholeText)
{
    if (m_pending->add(record, wholeText, QDateTime::currentMSecsSinceEpoch(), m_length, m_note.lineBreak()))
        QMetaObject::invokeMethod(writer(), [writer = writer()] { writer->editsPending(); });
}

void DraftJournal::handWholeText()
{
    // Made a piece at a time: a copy of a large text on top of the record would double
    // what it takes.
    const QTextDocument &document = m_note.textDocument();
    QByteArray record;
    DraftFormat::writeTextRecord(rawPiecesOf(document, DraftStore::Piece), document.characterCount() - 1,
                                 [&record](QByteArrayView bytes) { record += bytes; });
    hand(record, true);
}

void DraftJournal::flush()
{
    if (m_writer)
        QMetaObject::invokeMethod(m_writer, [writer = m_writer] { writer->writePending(); });
}

void DraftJournal::removeOnceWritten(const QString &path)
{
    if (!m_draftPath.isEmpty())
        QMetaObject::invokeMethod(writer(), [writer = writer(), path] { writer->removeFile(path); });
}

void DraftJournal::discard(const QString &path)
{
    if (!m_draftPath.isEmpty())
        QMetaObject::invokeMethod(writer(), [writer = writer(), path] { writer->discard(path); });
}

void DraftJournal::onBaseLost()
{
    // What the file holds cannot be built on: the next batch is the whole text.
    if (m_fileStarted && m_edited)
        handWholeText();
}
