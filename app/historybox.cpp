// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/historybox.h"

#include "controls/historydialog.h"
#include "controls/textbox.h"
#include "history/notehistory.h"

#include <QCoreApplication>

HistoryBox::HistoryBox(HistoryDialog &dialog, TextBox &notes, NoteHistory &history)
    : m_dialog(dialog), m_notes(notes), m_history(history)
{
}

void HistoryBox::open()
{
    QList<VersionList::Entry> entries;
    for (const NoteHistory::Version &version : m_history.versions())
        entries.append({version.path, version.replaced, version.size});
    m_dialog.showVersions(entries, QDateTime::currentDateTime());
}

std::optional<QString> HistoryBox::restore()
{
    const QString path = m_dialog.selectedPath();
    if (path.isEmpty())
        return std::nullopt;
    QString problem;
    const std::optional<QString> text = HistoryDialog::textOf(path, &problem);
    if (!text)
        return QCoreApplication::translate("HistoryBox", "The version could not be read.\n\nFile: %1\nReason: %2")
            .arg(path, problem);
    // One edit, as Load Theirs makes, but unsaved: the file still holds what it held.
    m_notes.loadAsEdit(*text);
    m_notes.document()->setModified(true);
    m_dialog.accept();
    return std::nullopt;
}
