// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// What the program keeps between runs, in $XDG_CONFIG_HOME/quillet/quillet.conf
// through QSettings: read when asked, written at each change, whole or not at all
// (QSettings writes through QSaveFile). A missing, unreadable or damaged file gives
// the defaults; a file that cannot be written keeps nothing. Nothing the user typed
// depends on it.
class ProgramSettings
{
public:
    // `path`: the settings file; empty, nothing is read or kept.
    explicit ProgramSettings(const QString &path);
    static QString standardPath();

    // The text area's font size in points; nothing: the default.
    std::optional<qreal> textPointSize() const;
    void setTextPointSize(std::optional<qreal> points);

private:
    QString m_path;
};
