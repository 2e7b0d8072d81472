// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/placessection.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>

#include <limits>

namespace {

const QByteArray Header = QByteArrayLiteral("[Places]");
constexpr int FieldCount = 4;

QByteArray keyOf(const QString &notesPath)
{
    return notesPath.toUtf8().toPercentEncoding(QByteArrayLiteral("/"));
}

// Whether `key` is a path as keyOf() writes it: anything else (a raw byte, an
// escape that is no UTF-8 or not in its one form) can be no note's.
bool isKey(const QByteArray &key)
{
    if (key.isEmpty())
        return false;
    const QByteArray utf8 = QByteArray::fromPercentEncoding(key);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = decoder(utf8);
    return !decoder.hasError() && keyOf(path) == key;
}

// A decimal number of digits alone, a sign only where `mayBeNegative`.
std::optional<qint64> numberOf(const QByteArray &field, bool mayBeNegative)
{
    const QByteArray digits = mayBeNegative && field.startsWith('-') ? field.sliced(1) : field;
    if (digits.isEmpty() || digits.size() > 19)
        return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    bool ok = false;
    const qint64 number = field.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<NotePlace> placeOf(const QByteArray &value)
{
    const QList<QByteArray> fields = value.split(' ');
    if (fields.size() != FieldCount)
        return std::nullopt;
    std::optional<qint64> numbers[FieldCount];
    for (int i = 0; i < FieldCount; ++i)
        numbers[i] = numberOf(fields[i], i == 1); // a file's time may lie before 1970
    for (const std::optional<qint64> &number : numbers)
        if (!number)
            return std::nullopt;
    for (int i = 2; i < FieldCount; ++i)
        if (*numbers[i] > std::numeric_limits<int>::max())
            return std::nullopt;
    return NotePlace{*numbers[0], *numbers[1], int(*numbers[2]), int(*numbers[3])};
}

QByteArray lineOf(const QByteArray &key, const NotePlace &place)
{
    return key + '=' + QByteArray::number(place.size) + ' ' + QByteArray::number(place.modifiedNs) + ' '
           + QByteArray::number(place.position) + ' ' + QByteArray::number(place.top) + '\n';
}

struct Entry
{
    QByteArray key;
    NotePlace place;
};

// The settings' lines outside every [Places] section, as they were, and the places
// in those sections in their order, the first of each note's alone.
struct Parsed
{
    QByteArray rest;
    QList<Entry> places;
};

Parsed parse(const QByteArray &bytes)
{
    Parsed parsed;
    QSet<QByteArray> seen;
    bool inPlaces = false;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray &line : std::as_const(lines)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            inPlaces = trimmed.endsWith(']') && trimmed.sliced(1, trimmed.size() - 2).trimmed() == "Places";
        if (!inPlaces) {
            parsed.rest += line + '\n';
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = trimmed.first(equals);
        const std::optional<NotePlace> place = placeOf(trimmed.sliced(equals + 1));
        if (!place || !isKey(key) || seen.contains(key))
            continue;
        seen.insert(key);
        parsed.places.append({key, *place});
    }
    return parsed;
}

} // namespace

std::optional<NotePlace> PlacesSection::find(const QByteArray &bytes, const QString &notesPath)
{
    const QByteArray key = keyOf(notesPath);
    for (const Entry &entry : parse(bytes).places)
        if (entry.key == key)
            return entry.place;
    return std::nullopt;
}

std::optional<QByteArray> PlacesSection::with(const QByteArray &bytes, const QString &notesPath, const NotePlace &place,
                                              qsizetype largestFile)
{
    const QByteArray key = keyOf(notesPath);
    const Parsed parsed = parse(bytes);
    QByteArray written = parsed.rest;
    if (!written.isEmpty() && !written.endsWith("\n\n"))
        written += '\n';
    QByteArray section = Header + '\n' + lineOf(key, place);
    const qsizetype room = std::min(LargestSection, largestFile - written.size());
    if (section.size() > room)
        return std::nullopt;
    int notes = 1;
    for (const Entry &entry : parsed.places) {
        if (notes == MostNotes)
            break;
        if (entry.key == key)
            continue;
        const QByteArray line = lineOf(entry.key, entry.place);
        if (section.size() + line.size() > room)
            break;
        section += line;
        ++notes;
    }
    return written + section;
}
