// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find/textsearch.h"

#include <QObject>

#include <functional>

class FindDialog;
class FindFeedback;
class NoteSearch;
class QAction;
class QShortcut;
class QWidget;
class TextBox;
class TopLevelErrorPath;

// Find and Replace: the find box and its keys (Ctrl+F, Ctrl+H, F3, Shift+F3, and
// Escape to stop a long search), each search run over the whole text once it is in,
// and what the search tells on its way.
class FindFlow : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QAction &find;
        QAction &replace;
        QAction &findNext;
        QAction &findPrevious;
        QShortcut &stopSearch;
        FindDialog &box;
    };
    FindFlow(TopLevelErrorPath &errorPath, const Controls &controls, QWidget &window, TextBox &notes,
             NoteSearch &search, FindFeedback &feedback);

private:
    void openFind(bool replacing);
    void find(bool backwards);
    void replace();
    void replaceAll();
    TextSearch::Options searchOptions(bool backwards) const;
    void afterIntake(std::function<void()> step);

    TopLevelErrorPath &m_errorPath;
    FindDialog &m_box;
    TextBox &m_notes;
    NoteSearch &m_search;
};
