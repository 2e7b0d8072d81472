// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/textstream.h"

#include <QCoreApplication>

#include "files/fileversion.h"
#include "files/filewriteerror.h"

#include <sys/stat.h>
#include <unistd.h>

TextStream::TextStream(const QString &path, ContentHash *hash) : m_path(path), m_file(path), m_hash(hash)
{
}

void TextStream::open()
{
    // Unbuffered, so that a write that fails (a full disk) says why at once.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(m_file.errorString());
}

void TextStream::write(QStringView text)
{
    m_bytes.resize(m_encoder.requiredSpace(text.size()));
    const qsizetype size = m_encoder.appendToBuffer(m_bytes.data(), text) - m_bytes.constData();
    if (m_encoder.hasError())
        fail(QCoreApplication::translate("TextStream",
                                         "The text holds characters that cannot be written in the system's encoding."));
    if (m_hash)
        m_hash->addData(QByteArrayView(m_bytes.constData(), size));
    // A short write leaves the reason unsaid; the next attempt reports it.
    for (qsizetype done = 0; done < size;) {
        const qint64 written = m_file.write(m_bytes.constData() + done, size - done);
        if (written <= 0)
            fail(m_file.error() != QFileDevice::NoError
                     ? m_file.errorString()
                     : QCoreApplication::translate("TextStream", "The file could not be written in full."));
        done += written;
    }
}

void TextStream::close()
{
    const FileVersion target = FileVersion::of(m_path);
    if (target.kind() == FileVersion::Regular) {
        // The owner first: changing it clears the set-id bits, which the mode then
        // puts back. Either may be refused to an ordinary user, who keeps the
        // note as their own; the note is saved all the same.
        const int fd = m_file.handle();
        if (::fchown(fd, target.owner(), target.group()) != 0)
            (void)::fchown(fd, uid_t(-1), target.group());
        (void)::fchmod(fd, mode_t(target.mode()));
    }
    if (!m_file.commit())
        fail(m_file.errorString());
}

void TextStream::fail(const QString &reason)
{
    m_file.cancelWriting();
    throw FileWriteError(m_path, reason);
}
