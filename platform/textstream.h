// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringEncoder>

// A text file open for writing. The text is encoded in the system's encoding (UTF-8
// on Linux) with no byte-order mark. Until close() succeeds the old file is left as
// it was; a stream destroyed without closing discards what it wrote.
class TextStream
{
public:
    explicit TextStream(const QString &path);

    // Throws FileWriteError when the file cannot be opened.
    void open();
    // Writes the text as it is, adding no line break; a long text can be written in
    // pieces, as long as no piece ends inside a surrogate pair. Throws FileWriteError
    // when the text cannot be encoded or written.
    void write(QStringView text);
    // Puts the written file in the target's place. Throws FileWriteError on failure.
    void close();

private:
    [[noreturn]] void fail(const QString &reason);

    QString m_path;
    QSaveFile m_file;
    QStringEncoder m_encoder{QStringEncoder::System, QStringEncoder::Flag::Stateless};
    QByteArray m_bytes; // reused from piece to piece
};
