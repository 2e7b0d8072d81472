// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

class Translations;

// Quillet needs a graphical session. Without one Qt ends the program with an abort
// (and a core dump) after several lines about plugins; this says so in one line and
// ends with status 1 instead.
namespace DisplayCheck {

// Before Qt is started: nothing when a display may be reached; otherwise the exit
// status, once the line is printed. With only a Wayland display, Qt is asked for
// its Wayland platform.
std::optional<int> beforeConnecting(const QStringList &arguments, const Translations &translations);

// While it lives, a failure of Qt to reach the display prints the one line and ends
// the program with status 1; what Qt says meanwhile is held back, and passed on
// once connected() is called.
class Guard
{
public:
    explicit Guard(const Translations &translations);
    ~Guard();
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;

    void connected() const;
};

} // namespace DisplayCheck
