// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/pluginsearch.h"

#include "files/apppath.h"
#include "files/trustedfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcPlugins, "quillet.plugins")
}

namespace PluginSearch {

bool trusts(const QString &folder, uid_t user, const QString &home, QString &problem)
{
    if (folder.isEmpty()) {
        problem = QStringLiteral("the program's folder is unknown");
        return false;
    }
    (void)TrustedFolder::walk(folder, user, home, problem);
    return problem.isEmpty();
}

void leaveOut(const QString &folder)
{
    // As Qt itself names the program's folder in its paths.
    const QString canonical = QDir(folder).canonicalPath();
    const bool wasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray was = qgetenv("QT_PLUGIN_PATH");
    QByteArray first = QFile::encodeName(canonical.isEmpty() ? folder : canonical);
    if (!was.isEmpty())
        first += QFile::encodeName(QString(QDir::listSeparator())) + was;
    qputenv("QT_PLUGIN_PATH", first);
    QStringList paths = QCoreApplication::libraryPaths();
    if (wasSet)
        qputenv("QT_PLUGIN_PATH", was);
    else
        qunsetenv("QT_PLUGIN_PATH");
    paths.removeAll(canonical);
    QCoreApplication::setLibraryPaths(paths);
}

void beforeApplication()
{
    const QString folder = AppPath().path();
    QString problem;
    if (trusts(folder, ::geteuid(), TrustedFolder::homeOf(::geteuid()), problem))
        return;
    qCWarning(lcPlugins, "Qt's plugins are not looked for beside the program: %s", qUtf8Printable(problem));
    if (!folder.isEmpty())
        leaveOut(folder);
}

} // namespace PluginSearch
