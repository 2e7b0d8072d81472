// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/historybox.h"

#include "controls/textbox.h"
#include "document/textintake.h"
#include "files/textdecoding.h"
#include "history/notehistory.h"
#include "history/ui/historydialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

HistoryBox::HistoryBox(HistoryDialog &dialog, TextBox &notes, NoteHistory &history)
    : m_dialog(dialog), m_notes(notes), m_history(history)
{
    QObject::connect(&m_reading, &QFutureWatcher<Read>::finished, &m_dialog, [this] { onRead(); });
}

void HistoryBox::open()
{
    QList<VersionList::Entry> entries;
    for (const NoteHistory::Version &version : m_history.versions())
        entries.append({version.path, version.replaced, version.size});
    m_dialog.showVersions(entries, QDateTime::currentDateTime());
}

void HistoryBox::restore(Tell tell, std::function<void()> restored)
{
    const QString path = m_dialog.selectedPath();
    if (path.isEmpty() || reading())
        return;
    m_tell = std::move(tell);
    m_restored = std::move(restored);
    // Restore waits for this version; the box stays, and with it the window's modality.
    m_dialog.restoreButton().setEnabled(false);
    m_reading.setFuture(QtConcurrent::run([path] {
        Read read{path, {}, {}, false};
        if (std::optional<QByteArray> bytes = HistoryDialog::bytesOf(path, &read.problem)) {
            read.bytes = std::move(*bytes);
            read.ok = true;
        }
        return read;
    }));
}

void HistoryBox::onRead()
{
    Read read = m_reading.result();
    if (!m_dialog.isVisible())
        return; // closed meanwhile: nothing is restored
    m_dialog.restoreButton().setEnabled(!m_dialog.selectedPath().isEmpty());
    if (!read.ok) {
        if (m_tell)
            m_tell(QCoreApplication::translate("HistoryBox", "The version could not be read.\n\nFile: %1\nReason: %2")
                       .arg(read.path, read.problem));
        return;
    }
    m_dialog.accept();
    // One edit, as Load Theirs makes, but unsaved: the file still holds what it held.
    // Decoded on the intake's thread. It goes in as a load does, kept in no draft
    // piece by piece; once whole, the draft takes it all. A text still going in (a
    // large note loading) goes on in its slices and the version follows it, rather
    // than the window waiting while the rest goes in at once.
    m_notes.note().intake().whenDone([this, bytes = std::move(read.bytes)] {
        m_notes.note().intake().start(
            NoteDocument::Intake::AsEdit,
            [bytes](const NoteDocument::PieceTaker &take) { TextDecoding::decodeFileBytesInPieces(bytes, take); },
            bytes.size(),
            [this](const QString &) {
                m_notes.document()->setModified(true);
                if (m_restored)
                    m_restored();
            });
    });
}
