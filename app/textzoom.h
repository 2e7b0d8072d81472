// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class ProgramSettings;
class TextBox;

// The size of the text area's font, and of nothing else in the window: in steps
// between 6 and 72 points, back to the window's own font on reset, and kept between
// runs.
class TextZoom
{
public:
    static constexpr qreal Smallest = 6;
    static constexpr qreal Largest = 72;

    // Gives the text area the size kept from the last run, if any.
    TextZoom(TextBox &notes, ProgramSettings &settings);

    // `steps` up (positive) or down, as far as the bounds allow.
    void zoom(int steps);
    void reset();
    qreal pointSize() const;

private:
    void setPointSize(qreal points);

    TextBox &m_notes;
    ProgramSettings &m_settings;
    const qreal m_default;
};
