// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace PaletteColor {

// Gives the widget its own palette with one colour role changed and the rest as it was.
void set(QWidget &widget, QPalette::ColorRole role, const QColor &color);

} // namespace PaletteColor
