// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// How well one colour reads on another, as the accessibility guidelines measure it.
namespace Contrast {

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white),
// from their relative luminance in sRGB.
double ratio(const QColor &one, const QColor &other);

// Black or white, whichever reads better on `background`.
QColor readableOn(const QColor &background);

} // namespace Contrast
