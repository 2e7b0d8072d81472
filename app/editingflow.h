// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class Announcer;
class NoteSearch;
class QAction;
class QShortcut;
class QWidget;
class TextBox;
class TextZoom;
class TopLevelErrorPath;
class WindowBoxes;

// The window's keys for the text area wherever the focus is (undo, redo, the zoom,
// Ctrl+Q), and what the text area tells as text goes into it.
class EditingFlow : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QShortcut &quit;
        QShortcut &undo;
        QShortcut &redo;
        QAction &zoomIn;
        QAction &zoomOut;
        QAction &zoomReset;
    };
    EditingFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, const Controls &controls, QWidget &window,
                TextBox &notes, Announcer &announcer, const NoteSearch &search, TextZoom &zoom);

private:
    // Not while Replace All edits the text, nor while a text goes in: their edit is
    // not whole yet.
    bool editWhole() const;

    TextBox &m_notes;
    const NoteSearch &m_search;
};
