// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"
#include "files/noteplace.h"

#include <QString>

#include <functional>

class ProgramSettings;
class TextBox;

// The place in the note kept between runs: the cursor and the line at the top of the
// view. A selection is not kept: typing at the next start would replace text the
// user may no longer know is selected (a whole note selected to copy it, say), and
// out of view at that. It is kept when the window ends
// (closed, or the program told to end) and put back at the next start when the note
// file is the very version it was then, by its size and modification time; a note
// changed elsewhere meanwhile starts at the top. Positions past the end of the text
// shown (a draft discarded) go to its end, the nearest the text allows.
class PlaceKeeper
{
public:
    // `noteVersion`: the version of the note file the text area stands for, as the
    // window last loaded or saved it.
    PlaceKeeper(TextBox &notes, ProgramSettings &settings, const QString &notesPath,
                std::function<FileVersion()> noteVersion);
    // Keeps the place, once putBack() has run: a window that ends before its note is
    // shown whole leaves the place kept earlier.
    ~PlaceKeeper();

    // Once the whole note is in the text area, on screen, and the drafts' question
    // answered.
    void putBack();

private:
    void keep();
    int topPosition() const;
    void scrollToTop(int position);

    TextBox &m_notes;
    ProgramSettings &m_settings;
    const QString m_notesPath;
    const std::function<FileVersion()> m_noteVersion;
    bool m_shown = false;
};
