// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>

// A progress bar whose value is a single-precision number between its minimum and
// maximum. The bar draws the value rounded to a whole step and shows no text, and
// gives a screen reader its name and role but not its value.
class ProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(float min READ min CONSTANT)
    Q_PROPERTY(float max READ max CONSTANT)
    Q_PROPERTY(float exactValue READ exactValue)
public:
    ProgressBar(float min, float max, QWidget *parent = nullptr);

    float min() const { return m_min; }
    float max() const { return m_max; }
    float exactValue() const { return m_value; }
    // Throws ToolkitError when the value lies outside min() to max().
    void setExactValue(float value);

private:
    float m_min;
    float m_max;
    float m_value;
};
