// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <cstdio>

// Note files for tests and the benchmark.
namespace NoteFiles {

// Writes the bytes to the file, replacing it; false when that could not be done
// in full, so that the caller fails its test instead of going on without its note.
[[nodiscard]] inline bool write(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

// The file's bytes, or "<unreadable>" when it cannot be read.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Numbered lines of ordinary words, each ending in lineBreak, cut to exactly `size`
// bytes: a large note as people write them.
inline QByteArray ordinaryLines(qsizetype size, QByteArrayView lineBreak = "\n")
{
    QByteArray note;
    note.reserve(size + 100);
    for (int line = 1; note.size() < size; ++line) {
        note += "Line " + QByteArray::number(line) + ": an ordinary line of a long note, with some words.";
        note += lineBreak;
    }
    note.truncate(size);
    return note;
}

// Replaces the file as a sync engine or a careful editor does: the bytes go to a
// temporary file beside it, which is then renamed over it.
[[nodiscard]] inline bool replaceByRename(const QString &path, QByteArrayView bytes)
{
    const QString temporary = path + QStringLiteral(".replacing.tmp");
    return write(temporary, bytes) && ::rename(QFile::encodeName(temporary), QFile::encodeName(path)) == 0;
}

} // namespace NoteFiles
