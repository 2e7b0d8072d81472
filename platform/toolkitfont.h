#pragma once

namespace ToolkitFont {

// Gives the application's default font the face the controls are drawn with. The
// face need not be installed: the system draws a substitute.
void useDefaultFace();

constexpr const char *DefaultFace = "MS Sans Serif";

} // namespace ToolkitFont
