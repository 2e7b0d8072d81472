// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/programsettings.h"

#include "files/fileversion.h"
#include "files/placessection.h"
#include "files/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

const QByteArray Section = QByteArrayLiteral("TextArea");
const QByteArray PointSize = QByteArrayLiteral("PointSize");
// Far more than the program ever writes; anything larger is no settings file.
constexpr qint64 LargestFile = qint64(64) * 1024;

// The file's bytes; empty when there is none; nothing when it cannot serve: not a
// regular file, larger than a settings file can be, or unreadable.
std::optional<QByteArray> readSettings(const QString &path)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(path, file, version, problem)) {
        if (FileVersion::of(path).kind() == FileVersion::Missing)
            return QByteArray();
        return std::nullopt;
    }
    QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > LargestFile)
        return std::nullopt;
    return bytes;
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
// anything written when `change` gives nothing. As the note's saves, a link is
// followed and its target replaced, whole.
template<typename Change>
void rewrite(const QString &path, const Change &change)
{
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> earlier = readSettings(path);
    if (!earlier)
        return;
    const std::optional<QByteArray> bytes = change(*earlier);
    if (!bytes)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        return;
    }
    (void)file.commit();
}

const QByteArray SpellingSection = QByteArrayLiteral("Spelling");
const QByteArray CheckKey = QByteArrayLiteral("Check");
const QByteArray LanguageKey = QByteArrayLiteral("Language");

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
    const std::optional<QByteArray> bytes = readSettings(m_path);
    return bytes ? pointSizeIn(*bytes) : std::nullopt;
}

void ProgramSettings::setTextPointSize(std::optional<qreal> points)
{
    rewrite(m_path, [points](const QByteArray &earlier) { return withPointSize(earlier, points); });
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
    rewrite(m_path, [&](const QByteArray &earlier) { return withValue(earlier, section, key, value); });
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
    rewrite(m_path,
            [&](const QByteArray &earlier) { return PlacesSection::with(earlier, notesPath, place, LargestFile); });
}
