// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class DraftJournal;
class DraftStore;
class NoteSearch;
class NoteDocument;
class TopLevelErrorPath;
class WindowBoxes;

// The texts Load Theirs took out of the text area (and those a put back took out in
// its turn), each kept as a draft until a save, the latest last. Once the undo
// history no longer reaches them, Ctrl+Z past its start puts back the latest.
class SetAsideTexts : public QObject
{
    Q_OBJECT
public:
    SetAsideTexts(NoteDocument &notes, const DraftStore &store, DraftJournal &journal, NoteSearch &search,
                  const WindowBoxes &boxes, TopLevelErrorPath &errorPath);
    // They stay on disk, for the next start to offer.
    ~SetAsideTexts() override = default;

    // Keeps the text area's unsaved text on disk as the latest; false when it could
    // not be kept.
    bool keepLatest();
    // Ctrl+Z past the start of the undo history puts back the latest, when there is one.
    void offer();
    // The text area's text is saved: its earlier texts need no draft.
    void removeAll();

private:
    void putBack(const QString &path); // not a path in m_setAside, which it changes

    NoteDocument &m_notes;
    const DraftStore &m_store;
    DraftJournal &m_journal;
    NoteSearch &m_search;
    const WindowBoxes &m_boxes;
    TopLevelErrorPath &m_errorPath;
    QStringList m_setAside;
};
