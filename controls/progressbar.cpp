// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/progressbar.h"

#include "conventions/toolkiterror.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <cmath>

namespace {
// A progress bar without a value for screen readers: the bar only ever runs through a
// save's acknowledgement in a few tenths of a second, which a screen reader would
// read out as percentages; the acknowledgement is said in words instead. Without the
// value interface, the accessibility bridge passes on none of its value changes.
QAccessibleInterface *progressBarAccessible(const QString &key, QObject *object)
{
    if (key != u"ProgressBar")
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ProgressBar);
}
} // namespace

ProgressBar::ProgressBar(float min, float max, QWidget *parent)
    : QProgressBar(parent), m_min(min), m_max(max), m_value(min)
{
    QAccessible::installFactory(progressBarAccessible); // once: Qt ignores a factory it holds
    setTextVisible(false);
    setRange(int(std::floor(min)), int(std::ceil(max)));
    QProgressBar::setValue(int(std::lround(min)));
}

void ProgressBar::setExactValue(float value)
{
    if (!(value >= m_min && value <= m_max)) // also refuses NaN
        throw ToolkitError(ToolkitError::InvalidPropertyValue,
                           QT_TRANSLATE_NOOP("ToolkitError", "Invalid property value"));
    m_value = value;
    QProgressBar::setValue(int(std::lround(value)));
}
