// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/contenthash.h"
#include "files/replacingfile.h"

#include <QString>
#include <QStringEncoder>

// A text file open for writing. The text is encoded in the system's encoding (UTF-8
// on Linux) with no byte-order mark. Until close() succeeds the old file is left as
// it was; a stream destroyed without closing discards what it wrote. The file is
// reached once, at open(), and replaced as ReplacingFile replaces it.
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
    // What stands at the file's name now; a version put there after this is kept
    // aside by close().
    FileVersion targetNow() { return m_file.targetNow(); }
    // See ReplacingFile::seenDescriptor().
    int seenDescriptor() const { return m_file.seenDescriptor(); }
    // Puts the written file in the target's place, with the target's permissions,
    // and its owner and group as far as this process may set them. Returns where a
    // version that took the target's place since targetNow() was kept; empty when
    // none did. Throws FileWriteError on failure.
    QString close();
    // The file written, once closed.
    FileVersion written() const { return m_file.written(); }

private:
    [[noreturn]] void fail(const QString &reason);

    QString m_path;
    ReplacingFile m_file;
    ContentHash *m_hash;
    QStringEncoder m_encoder{QStringEncoder::System, QStringEncoder::Flag::Stateless};
    QByteArray m_bytes; // reused from piece to piece
};
