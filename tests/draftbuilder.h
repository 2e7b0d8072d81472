// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"
#include "notefiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A draft file built batch by batch, each batch closed by a mark with its checksum.
struct DraftBuilder
{
    QByteArray file;
    quint32 checksum = 0;
    QList<std::pair<qsizetype, QString>> marks; // where each batch ends, and its text

    explicit DraftBuilder(const QString &path, const QStringList &supersedes = {})
    {
        add(DraftFormat::header(path, {FileVersion::Regular, 8, QByteArray(32, 'd')}, supersedes));
    }
    void add(const QByteArray &bytes)
    {
        file += bytes;
        checksum = DraftFormat::checksum(bytes, checksum);
    }
    void mark(qint64 msecs, const QString &text, const QString &lineBreak = QStringLiteral("\r\n"))
    {
        file += DraftFormat::markRecord(msecs, text.size(), lineBreak, checksum);
        checksum = 0;
        marks.append({file.size(), text});
    }
    bool writeTo(const QString &path) const { return NoteFiles::write(path, file); }
};
