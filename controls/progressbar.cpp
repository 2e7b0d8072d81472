// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/progressbar.h"

#include "files/toolkiterror.h"

#include <cmath>

ProgressBar::ProgressBar(float min, float max, QWidget *parent)
    : QProgressBar(parent), m_min(min), m_max(max), m_value(min)
{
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
