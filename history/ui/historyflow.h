// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class Announcer;
class DraftJournal;
class HistoryBox;
class HistoryDialog;
class LeavingVersions;
class NoteSearch;
class QAction;
class QWidget;
class TextBox;
class TopLevelErrorPath;
class WindowBoxes;

// The note's history: History… opens the box of its earlier versions, and the one
// restored goes into the text area unsaved, kept in the draft; and a save that
// another version replaced is heard, since its box takes no keys.
class HistoryFlow : public QObject
{
    Q_OBJECT
public:
    HistoryFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, QAction &historyAction, HistoryDialog &dialog,
                QWidget &window, TextBox &notes, Announcer &announcer, HistoryBox &historyBox, NoteSearch &search,
                DraftJournal &journal, LeavingVersions &leaving);
};
