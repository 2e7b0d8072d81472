// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedwalk.h"

#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int MaxLinks = 40;

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString said(const char *text, const QString &path)
{
    return QCoreApplication::translate("TrustedFolder", text).arg(path);
}

int openRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

TrustedWalk::TrustedWalk(uid_t user, const Rules &rules) : m_user(user), m_rules(rules)
{
}

bool TrustedWalk::isSystems(const QString &path) const
{
    const QString &home = m_rules.systemAbove;
    return !home.isEmpty() && path != home && home.startsWith(path == QStringLiteral("/") ? path : path + u'/');
}

QString TrustedWalk::wayRefusal(int fd, const QString &path) const
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return systemError(path, errno);
    if (isSystems(path))
        return QString();
    if (!TrustedPath::ownedByUserOrRoot(info, m_user))
        return said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 belongs to another user"), path);
    // Others may add to a sticky folder, but only an entry's owner may rename or remove it.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
        return said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 may be written by others than its owner"), path);
    return QString();
}

QString TrustedWalk::endRefusal(const struct stat &info, const QString &path) const
{
    if (m_rules.end == End::Any || isSystems(path))
        return QString();
    if (m_rules.end == End::User ? info.st_uid != m_user : !TrustedPath::ownedByUserOrRoot(info, m_user))
        return said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 belongs to another user"), path);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 may be written by others than its owner"), path);
    return QString();
}

bool TrustedWalk::readLink(int folder, const QByteArray &name, const QString &path, QByteArray &target)
{
    const int link = ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    if (link < 0 || ::fstat(link, &info) != 0)
        m_problem = systemError(path, errno);
    else if (!S_ISLNK(info.st_mode))
        m_problem = said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 is not a folder"), path);
    else if (!TrustedPath::ownedByUserOrRoot(info, m_user))
        m_problem = said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 is a symbolic link that another user owns"), path);
    else if (++m_links > MaxLinks)
        m_problem = said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 is a loop of symbolic links"), path);
    if (m_problem.isEmpty()) {
        target.resize(qsizetype(info.st_size) + 1);
        const ssize_t size = ::readlinkat(link, "", target.data(), size_t(target.size()));
        if (size < 0)
            m_problem = systemError(path, errno);
        else if (size == 0 || size >= target.size())
            m_problem = said(QT_TRANSLATE_NOOP("TrustedFolder", "%1 changed as it was read"), path);
        else
            target.truncate(size);
    }
    if (link >= 0)
        ::close(link);
    return m_problem.isEmpty();
}

int TrustedWalk::walk(int start, const QByteArray &path)
{
    m_problem.clear();
    m_missing = false;
    m_reached.clear();
    QList<QByteArray> real; // the names from `start` (or /) to the folder walked from
    bool fromRoot = path.startsWith('/');
    const auto named = [&](const QList<QByteArray> &names) {
        const QString joined = QFile::decodeName(names.join('/'));
        return fromRoot ? u'/' + joined : joined.isEmpty() ? QStringLiteral(".") : joined;
    };
    int at = fromRoot ? openRoot() : ::fcntl(start, F_DUPFD_CLOEXEC, 0);
    if (at < 0) {
        m_problem = systemError(named(real), errno);
        return -1;
    }
    QList<QByteArray> ahead = path.split('/');
    bool judged = false; // whether the folder at `at` passed as one on the way
    while (m_problem.isEmpty() && !ahead.isEmpty()) {
        const QByteArray name = ahead.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        if (!judged && m_rules.judgeWay) {
            m_problem = wayRefusal(at, named(real));
            if (!m_problem.isEmpty())
                break;
        }
        judged = true;
        const QString there = named(real + QList<QByteArray>{name});
        // The folders walked are no links, so that ".." leads back the way walked.
        const bool up = name == "..";
        const auto openNext
            = [&] { return ::openat(at, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); };
        int next = openNext();
        if (next < 0 && errno == ENOENT && m_rules.missing == Missing::Make) {
            // 0700 is all the umask can leave or take away.
            if (::mkdirat(at, name.constData(), 0700) == 0 || errno == EEXIST)
                next = openNext();
        }
        struct stat info = {};
        if (next >= 0 && (::fstat(next, &info) != 0 || !S_ISDIR(info.st_mode))) {
            ::close(next); // no system gives a link for O_DIRECTORY, but none is walked through
            next = -1;
            errno = ELOOP;
        }
        if (next >= 0) {
            ::close(at);
            at = next;
            if (!up)
                real.append(name);
            else if (!real.isEmpty())
                real.removeLast();
            judged = false;
            continue;
        }
        const int error = errno;
        QByteArray target;
        if (error == ENOENT && m_rules.missing == Missing::Keep) {
            ahead.prepend(name);
            break;
        }
        if (error == ENOENT) {
            m_missing = true;
            m_problem = systemError(there, error);
        } else if (error != ELOOP && error != ENOTDIR) {
            m_problem = systemError(there, error);
        } else if (readLink(at, name, there, target)) {
            // Taken by its names, as the folders walked are no links.
            target = QFile::encodeName(QDir::cleanPath(QFile::decodeName(target)));
            if (target.startsWith('/')) {
                ::close(at);
                at = openRoot();
                real.clear();
                fromRoot = true;
                judged = false;
                if (at < 0) {
                    m_problem = systemError(QStringLiteral("/"), errno);
                    return -1;
                }
            }
            ahead = target.split('/') + ahead;
        }
    }
    struct stat info = {};
    if (m_problem.isEmpty() && m_rules.end != End::Any) {
        m_problem = ::fstat(at, &info) != 0 ? systemError(named(real), errno) : endRefusal(info, named(real));
    }
    if (m_problem.isEmpty()) {
        m_reached = QDir::cleanPath(named(real + ahead));
        if (m_rules.read) {
            const int opened = ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (opened < 0)
                m_problem = systemError(named(real), errno);
            ::close(at);
            at = opened;
        }
    }
    if (!m_problem.isEmpty()) {
        if (at >= 0)
            ::close(at);
        return -1;
    }
    return at;
}
