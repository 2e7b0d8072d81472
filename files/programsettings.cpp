// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/programsettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString TextPointSize = QStringLiteral("TextArea/PointSize");

} // namespace

ProgramSettings::ProgramSettings(const QString &path) : m_path(path)
{
}

QString ProgramSettings::standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("quillet/quillet.conf"));
}

std::optional<qreal> ProgramSettings::textPointSize() const
{
    if (m_path.isEmpty())
        return std::nullopt;
    const QSettings settings(m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt; // damaged or unreadable: the defaults
    bool ok = false;
    const qreal points = settings.value(TextPointSize).toDouble(&ok);
    if (!ok || !std::isfinite(points) || points <= 0)
        return std::nullopt;
    return points;
}

void ProgramSettings::setTextPointSize(std::optional<qreal> points)
{
    if (m_path.isEmpty())
        return;
    QSettings settings(m_path, QSettings::IniFormat);
    if (points)
        settings.setValue(TextPointSize, *points);
    else
        settings.remove(TextPointSize);
    settings.sync(); // a file that cannot be written keeps nothing, and says nothing
}
