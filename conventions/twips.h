// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

// The unit the window's layout is written in: twips, 1440 to the inch, so 15 to a
// pixel at 96 dpi.
namespace Twips {

int toPixels(int twips, qreal logicalDpi);
QRect toPixels(int left, int top, int width, int height, qreal dpiX, qreal dpiY);

} // namespace Twips
