// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/textstream.h"

#include "platform/filewriteerror.h"

TextStream::TextStream(const QString &path)
    : m_path(path), m_file(path)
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
        fail(QStringLiteral("The text holds characters that cannot be written in the system's encoding."));
    // A short write leaves the reason unsaid; the next attempt reports it.
    for (qsizetype done = 0; done < size;) {
        const qint64 written = m_file.write(m_bytes.constData() + done, size - done);
        if (written <= 0)
            fail(m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                        : QStringLiteral("The file could not be written in full."));
        done += written;
    }
}

void TextStream::close()
{
    if (!m_file.commit())
        fail(m_file.errorString());
}

void TextStream::fail(const QString &reason)
{
    m_file.cancelWriting();
    throw FileWriteError(m_path, reason);
}
