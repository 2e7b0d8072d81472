// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DraftJournal;
class LeavingVersions;
class NoteSearch;
class NoteSession;
class OnScreenSteps;
class OutsideNotice;
class QAction;
class SetAsideTexts;
class TextBox;
class TopLevelErrorPath;
class WindowBoxes;

// What others do to the note while the window is open: a version written elsewhere
// is followed when the text is unedited and told of when it is edited; a note
// deleted elsewhere leaves the text, unsaved; and Load Theirs ("Reload from Disk",
// or an answer to the save's question) brings their version in, one undo away from
// the text it takes out, which it sets aside.
class OutsideFlow : public QObject
{
    Q_OBJECT
public:
    OutsideFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, OnScreenSteps &onScreen, QAction &reloadAction,
                TextBox &notes, NoteSession &note, NoteSearch &search, DraftJournal &journal, LeavingVersions &leaving,
                OutsideNotice &notice, SetAsideTexts &setAside, const QString &notesPath);

    // Load Theirs of an edited text of this many characters or more keeps it on disk
    // alone, not in the undo history too: undo reads it back.
    static constexpr qsizetype UndoneFromDiskFrom = qsizetype(1024) * 1024;

    // Whether their version came in.
    bool loadTheirs();

private:
    void onChangedOutside();
    void onDeletedOutside();
    void onCannotWatch();
    void afterIntake(std::function<void()> step);

    TopLevelErrorPath &m_errorPath;
    const WindowBoxes &m_boxes;
    OnScreenSteps &m_onScreen;
    TextBox &m_notes;
    NoteSession &m_note;
    NoteSearch &m_search;
    DraftJournal &m_journal;
    LeavingVersions &m_leaving;
    OutsideNotice &m_notice;
    SetAsideTexts &m_setAside;
    const QString m_notesPath;
};
