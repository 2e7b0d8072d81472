// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/programsettings.h"

#include "files/placessection.h"
#include "files/trustedpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Section = QByteArrayLiteral("TextArea");
const QByteArray PointSize = QByteArrayLiteral("PointSize");
// Far more than the program ever writes; anything larger is no settings file.
constexpr qint64 LargestFile = qint64(64) * 1024;

// The settings' folder, opened by descriptors from the top as the note's history and
// drafts are kept: reached through no link another user owns, and the program's own,
// so that one of the user's is closed to everyone else first, as the drafts' is; then
// the links at the file's name followed, each the user's or root's, into folders
// that pass too. The descriptor of the folder the file lies in, with its `name`
// there; -1 when a folder is missing or may not serve.
int placeOf(const QString &path, TrustedPath::IfMissing ifMissing, QByteArray &name)
{
    const uid_t user = ::geteuid();
    QString problem;
    const int own = TrustedPath::openFolder(QFileInfo(path).absolutePath(), user, ifMissing, problem);
    if (own < 0)
        return -1;
    struct stat info = {};
    bool usable = ::fstat(own, &info) == 0;
    if (usable && info.st_uid == user && (info.st_mode & 07777) != 0700 && ::fchmod(own, 0700) == 0)
        usable = ::fstat(own, &info) == 0;
    name = QFile::encodeName(QFileInfo(path).fileName());
    const int folder = usable && TrustedPath::passes(info, user)
                           ? TrustedPath::followLinks(own, name, user, ifMissing, problem)
                           : -1;
    ::close(own);
    return folder;
}

// The bytes of `name` in `folder`; empty when there is none; nothing when it cannot
// serve: not a regular file of the user's or root's (a link put there since it was
// looked at included), larger than a settings file can be, or unreadable.
std::optional<QByteArray> readIn(int folder, const QByteArray &name)
{
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer.
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    struct stat info = {};
    QByteArray bytes;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && TrustedPath::ownedByUserOrRoot(info, ::geteuid());
    while (read && bytes.size() <= LargestFile) {
        char piece[4096];
        const ssize_t size = ::read(fd, piece, sizeof piece);
        if (size < 0 && errno == EINTR)
            continue;
        read = size >= 0;
        if (size <= 0)
            break;
        bytes.append(piece, size);
    }
    ::close(fd);
    if (!read || bytes.size() > LargestFile)
        return std::nullopt;
    return bytes;
}

// The file's bytes, as readIn() gives them; nothing when there is no folder either.
std::optional<QByteArray> readSettings(const QString &path)
{
    QByteArray name;
    const int folder = placeOf(path, TrustedPath::IfMissing::Stop, name);
    if (folder < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes = readIn(folder, name);
    ::close(folder);
    return bytes;
}

// Puts `bytes` in `folder` as `name`, whole: written as a new file of the user's
// alone (0600: a umask takes bits away, never adds them) and renamed over whatever has the name, a link
// put there included, which is replaced, never written through.
void writeIn(int folder, const QByteArray &name, const QByteArray &bytes)
{
    const QByteArray newName
        = '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".new";
    const int fd = ::openat(folder, newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t size = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (size < 0 && errno == EINTR)
            continue;
        written = size > 0;
        done += std::max<ssize_t>(size, 0);
    }
    written = written && ::fdatasync(fd) == 0;
    ::close(fd);
    if (!written || ::renameat(folder, newName.constData(), folder, name.constData()) != 0)
        (void)::unlinkat(folder, newName.constData(), 0);
}

QByteArray sectionOf(const QByteArray &line)
{
    return line.startsWith('[') && line.endsWith(']') ? line.sliced(1, line.size() - 2).trimmed() : QByteArray();
}

bool isPointSize(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && line.first(equals).trimmed() == PointSize;
}

// The INI file's lines, each without its line break.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<qreal> pointSizeIn(const QByteArray &bytes)
{
    QByteArray section;
    for (const QByteArray &raw : linesOf(bytes)) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            section = sectionOf(line);
        } else if (section == Section && isPointSize(line)) {
            QByteArray value = line.sliced(line.indexOf('=') + 1);
            if (const qsizetype comment = value.indexOf(';'); comment >= 0)
                value.truncate(comment);
            bool ok = false;
            const qreal points = value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(points) || points <= 0)
                return std::nullopt;
            return points;
        }
    }
    return std::nullopt;
}

// `bytes` with the point size set, or taken out; every other line kept as it was.
QByteArray withPointSize(const QByteArray &bytes, std::optional<qreal> points)
{
    const QByteArray entry
        = points ? PointSize + '=' + QByteArray::number(*points, 'g', QLocale::FloatingPointShortest) : QByteArray();
    QByteArray written;
    QByteArray section;
    bool put = !points;
    for (const QByteArray &line : linesOf(bytes)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            section = sectionOf(trimmed);
        } else if (section == Section && isPointSize(trimmed)) {
            continue;
        }
        written += line + '\n';
        if (!put && trimmed.startsWith('[') && section == Section) {
            written += entry + '\n';
            put = true;
        }
    }
    if (!put) {
        if (!written.isEmpty())
            written += '\n';
        written += '[' + Section + "]\n" + entry + '\n';
    }
    return written;
}

// The value of `key` in `section`, as written.
std::optional<QByteArray> valueIn(const QByteArray &bytes, const QByteArray &wanted, const QByteArray &key)
{
    QByteArray section;
    for (const QByteArray &raw : linesOf(bytes)) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('['))
            section = sectionOf(line);
        else if (section == wanted && equals > 0 && line.first(equals).trimmed() == key)
            return line.sliced(equals + 1).trimmed();
    }
    return std::nullopt;
}

// `bytes` with `key` in `section` set to `value`; every other line kept as it was.
QByteArray withValue(const QByteArray &bytes, const QByteArray &wanted, const QByteArray &key, const QByteArray &value)
{
    QByteArray written;
    QByteArray section;
    bool put = false;
    for (const QByteArray &line : linesOf(bytes)) {
        const QByteArray trimmed = line.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (trimmed.startsWith('['))
            section = sectionOf(trimmed);
        else if (section == wanted && equals > 0 && trimmed.first(equals).trimmed() == key)
            continue;
        written += line + '\n';
        if (!put && trimmed.startsWith('[') && section == wanted) {
            written += key + '=' + value + '\n';
            put = true;
        }
    }
    if (!put) {
        if (!written.isEmpty())
            written += '\n';
        written += '[' + wanted + "]\n" + key + '=' + value + '\n';
    }
    return written;
}

// Writes the settings file at `path` anew as `change` makes it of what it held.
// Whatever stops the write keeps nothing, and says nothing: the setting holds for
// this run only. Only a regular file, or none, is replaced: anything else, or a
// file that cannot be read, cannot be written with what it held kept; nor is
// anything written when `change` gives nothing. The file is reached once, by
// descriptors (see placeOf()), read and replaced there; missing folders are made,
// each 0700. As the note's saves, a link of the user's is followed and its target
// replaced, whole.
template<typename Change>
void rewrite(const QString &path, const std::function<void()> &beforeWrite, const Change &change)
{
    if (path.isEmpty())
        return;
    QByteArray name;
    const int folder = placeOf(path, TrustedPath::IfMissing::Make, name);
    if (folder < 0)
        return;
    const std::optional<QByteArray> earlier = readIn(folder, name);
    std::optional<QByteArray> bytes;
    if (earlier)
        bytes = change(*earlier);
    if (bytes) {
        if (beforeWrite)
            beforeWrite();
        writeIn(folder, name, *bytes);
    }
    ::close(folder);
}

const QByteArray SpellingSection = QByteArrayLiteral("Spelling");
const QByteArray CheckKey = QByteArrayLiteral("Check");
const QByteArray LanguageKey = QByteArrayLiteral("Language");

} // namespace

ProgramSettings::ProgramSettings(const QString &path, std::function<void()> beforeWrite)
    : m_path(path), m_beforeWrite(std::move(beforeWrite))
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
    const std::optional<QByteArray> bytes = readSettings(m_path);
    return bytes ? pointSizeIn(*bytes) : std::nullopt;
}

void ProgramSettings::setTextPointSize(std::optional<qreal> points)
{
    rewrite(m_path, m_beforeWrite, [points](const QByteArray &earlier) { return withPointSize(earlier, points); });
}

std::optional<QByteArray> ProgramSettings::entry(const QByteArray &section, const QByteArray &key) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = readSettings(m_path);
    return bytes ? valueIn(*bytes, section, key) : std::nullopt;
}

void ProgramSettings::setEntry(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    rewrite(m_path, m_beforeWrite, [&](const QByteArray &earlier) { return withValue(earlier, section, key, value); });
}

bool ProgramSettings::spellCheck() const
{
    return entry(SpellingSection, CheckKey) != QByteArrayLiteral("false");
}

void ProgramSettings::setSpellCheck(bool on)
{
    setEntry(SpellingSection, CheckKey, on ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

QString ProgramSettings::spellLanguage() const
{
    const QString language = QString::fromUtf8(entry(SpellingSection, LanguageKey).value_or(QByteArray()));
    // A language tag ("de_DE", "pt-BR") and nothing else.
    const bool tag = std::all_of(language.begin(), language.end(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' || c == u'@';
    });
    return tag ? language : QString();
}

void ProgramSettings::setSpellLanguage(const QString &language)
{
    setEntry(SpellingSection, LanguageKey, language.toUtf8());
}

std::optional<NotePlace> ProgramSettings::notePlace(const QString &notesPath) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = readSettings(m_path);
    return bytes ? PlacesSection::find(*bytes, notesPath) : std::nullopt;
}

void ProgramSettings::keepNotePlace(const QString &notesPath, const NotePlace &place)
{
    rewrite(m_path, m_beforeWrite,
            [&](const QByteArray &earlier) { return PlacesSection::with(earlier, notesPath, place, LargestFile); });
}
