// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// A text file that could not be written, with the file's path and the system's reason.
class FileWriteError : public std::runtime_error
{
public:
    FileWriteError(const QString &path, const QString &reason)
        : std::runtime_error(reason.toStdString()), m_path(path), m_reason(reason)
    {
    }

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};
