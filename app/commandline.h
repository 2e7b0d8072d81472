// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

class Translations;

// The program's command line, read before Qt connects to a display so that --help
// and --version work anywhere. Qt's own options (-platform, -display, -style, ...)
// are let through to Qt.
namespace CommandLine {

// Nothing when the program should go on; otherwise the exit status, once --help,
// --version or an error has been printed.
std::optional<int> handle(const QStringList &arguments, Translations &translations);

} // namespace CommandLine
