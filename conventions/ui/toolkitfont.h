// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

namespace ToolkitFont {

// Gives the application's default font the face the controls are drawn with, and
// has text drawn the way the controls draw it: letter by letter, without kerning or
// ligatures (scripts that need shaping still get it). Besides the look, this spares
// the text area from shaping a whole paragraph again at each keystroke, which on a
// note of one very long line is most of the time a keystroke takes. The face need
// not be installed: the system draws a substitute.
void useDefaultFont();

constexpr const char *DefaultFace = "MS Sans Serif";

} // namespace ToolkitFont
