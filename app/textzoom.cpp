// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/textzoom.h"

#include "controls/textbox.h"
#include "files/programsettings.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The sizes a step goes through: a point apart where a point shows, further apart
// where it hardly would.
constexpr std::array<qreal, 22> Steps
    = {6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 28, 32, 36, 42, 48, 56, 64, 72};

} // namespace

TextZoom::TextZoom(TextBox &notes, ProgramSettings &settings)
    : m_notes(notes), m_settings(settings), m_default(notes.font().pointSizeF())
{
    if (const std::optional<qreal> kept = m_settings.textPointSize())
        setPointSize(std::clamp(*kept, Smallest, Largest));
}

void TextZoom::zoom(int steps)
{
    qreal points = pointSize();
    for (; steps > 0; --steps) {
        const auto next = std::upper_bound(Steps.begin(), Steps.end(), points);
        points = next == Steps.end() ? Largest : *next;
    }
    for (; steps < 0; ++steps) {
        const auto next = std::lower_bound(Steps.begin(), Steps.end(), points);
        points = next == Steps.begin() ? Smallest : *(next - 1);
    }
    if (points == pointSize())
        return;
    setPointSize(points);
    m_settings.setTextPointSize(points);
}

void TextZoom::reset()
{
    setPointSize(m_default);
    m_settings.setTextPointSize(std::nullopt);
}

qreal TextZoom::pointSize() const
{
    return m_notes.font().pointSizeF();
}

void TextZoom::setPointSize(qreal points)
{
    QFont font = m_notes.font();
    font.setPointSizeF(points);
    m_notes.setFont(font);
}
