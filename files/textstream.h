// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/contenthash.h"

#include <QSaveFile>
#include <QString>
#include <QStringEncoder>

// Models the scripting runtime's text stream.
// A text file open for writing. The text is encoded in the system's encoding (UTF-8
// on Linux) with no byte-order mark. Until close() succeeds the old file is left as
// it was; a stream destroyed without closing discards what it wrote.
class TextStream
{
public:
    // `hash`, when given, is fed every byte written.
    explicit TextStream(const QString &path, ContentHash *hash = nullptr);

    // Throws FileWriteError when the file cannot be opened.
    void open();
    // Writes the text as it is, adding no line break; a long text can be written in
    // pieces, as long as no piece ends inside a surrogate pair. Throws FileWriteError
    // when the text cannot be encoded or written.
    void write(QStringView text);
    // Puts the written file in the target's place, with the target's permissions,
    // and its owner and group as far as this process may set them. Throws
    // FileWriteError on failure.
    void close();

private:
    [[noreturn]] void fail(const QString &reason);

    QString m_path;
    QSaveFile m_file;
    ContentHash *m_hash;
    QStringEncoder m_encoder{QStringEncoder::System, QStringEncoder::Flag::Stateless};
    QByteArray m_bytes; // reused from piece to piece
};
