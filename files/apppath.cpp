// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/apppath.h"

#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <unistd.h>

namespace {

// The running executable's path as the system gives it, links resolved.
QByteArray executableBytes()
{
#ifdef Q_OS_LINUX
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    if (size > 0 && size < path.size())
        return path.left(size);
#endif
    return QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

} // namespace

AppPath::AppPath(const QString &folder) : m_fixed(folder)
{
}

std::optional<QString> AppPath::folderOfExecutable(const QByteArray &executable)
{
    const QString name = QFile::decodeName(executable);
    if (executable.isEmpty() || QFile::encodeName(name) != executable)
        return std::nullopt;
    return QFileInfo(name).path();
}

std::optional<QString> AppPath::folder() const
{
    if (!m_fixed.isEmpty())
        return m_fixed;
    return folderOfExecutable(executableBytes());
}

QString AppPath::path() const
{
    QString folder = this->folder().value_or(QString());
    folder = QDir::toNativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

QString AppPath::notesPath() const
{
    if (!isInstalled())
        return notesBesideProgram();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir::toNativeSeparators(data + QStringLiteral("/quillet/Notes.txt"));
}

QString AppPath::notesBesideProgram() const
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : folder + QDir::separator() + QStringLiteral("Notes.txt");
}

bool AppPath::isInstalled() const
{
    const QString folder = path();
    if (folder.isEmpty())
        return false;
    // A marker another user could have put there would have the program take their
    // note for the user's own (see NoteMigration).
    QString problem;
    const int marker = TrustedPath::open(folder, QLatin1StringView(InstalledMarker), ::geteuid(), problem);
    if (marker < 0)
        return false;
    ::close(marker);
    return true;
}

QString AppPath::chimePath() const
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/tada.wav");
}

QString AppPath::problem() const
{
    if (folder())
        return QString();
    return QCoreApplication::translate("AppPath",
                                       "The name of the folder that holds Quillet is not valid text in the system's "
                                       "file name encoding (UTF-8), so Quillet cannot find its note there. Nothing is "
                                       "shown, and Save Changes saves nowhere else.\n\nFolder, as far as it can be "
                                       "shown: %1\n\nMove Quillet to a folder with a plain name to use it.")
        .arg(QFile::decodeName(executableBytes()).section(u'/', 0, -2));
}
