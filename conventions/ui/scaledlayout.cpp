// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/ui/scaledlayout.h"

#include "conventions/twips.h"
#include "conventions/ui/toolkitfont.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

ScaledLayout::ScaledLayout(QWidget &window) : QObject(&window), m_window(window)
{
    m_scale = scaleFor(m_window.font(), m_window);
    m_window.installEventFilter(this);
}

qreal ScaledLayout::scaleFor(const QFont &font, const QPaintDevice &device)
{
    QFont reference(QString::fromLatin1(ToolkitFont::DefaultFace));
    reference.setPointSizeF(ReferencePoints);
    reference.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF drawnFor(reference, &device);
    const QFontMetricsF now(font, &device);
    return std::max({1.0, now.averageCharWidth() / drawnFor.averageCharWidth(), now.height() / drawnFor.height()});
}

void ScaledLayout::setWindowSize(int width, int height)
{
    m_windowTwips = QSize(width, height);
    const QRect pixels = toPixels(QRect(QPoint(), m_windowTwips));
    m_window.setFixedSize(pixels.size());
}

void ScaledLayout::place(QWidget &control, const QRect &twips)
{
    m_placed.append({&control, twips});
    control.setGeometry(toPixels(twips));
}

QRect ScaledLayout::toPixels(const QRect &twips) const
{
    // A larger font is laid out as a higher resolution would be.
    return Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height(), m_window.logicalDpiX() * m_scale,
                           m_window.logicalDpiY() * m_scale);
}

void ScaledLayout::apply()
{
    const qreal scale = scaleFor(m_window.font(), m_window);
    if (scale == m_scale)
        return;
    m_scale = scale;
    setWindowSize(m_windowTwips.width(), m_windowTwips.height());
    for (const Placed &placed : std::as_const(m_placed))
        if (placed.control)
            placed.control->setGeometry(toPixels(placed.twips));
}

bool ScaledLayout::eventFilter(QObject *watched, QEvent *event)
{
    // The children have their new font by the time the window hears of its own.
    if (watched == &m_window && event->type() == QEvent::FontChange)
        apply();
    return QObject::eventFilter(watched, event);
}
