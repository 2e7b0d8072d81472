// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/frame.h"

#include <QPainter>

namespace {

constexpr int CaptionIndent = 6; // from the frame's left edge to the caption's gap
constexpr int CaptionGap = 2;    // free space either side of the caption

} // namespace

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();

    // The line runs through the middle of the caption; the light line just inside
    // the dark one makes it look cut into the window.
    const QRect line = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 0, 0));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(line.adjusted(0, 0, -1, -1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(CaptionIndent, 0, metrics.horizontalAdvance(caption) + 2 * CaptionGap, metrics.height());
    painter.fillRect(captionRect, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}
