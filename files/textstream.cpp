// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/textstream.h"

#include <QCoreApplication>

#include "files/filewriteerror.h"

TextStream::TextStream(const QString &path, ContentHash *hash) : m_path(path), m_file(path), m_hash(hash)
{
}

void TextStream::open()
{
    m_file.open();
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
    m_file.write(m_bytes.constData(), size);
}

QString TextStream::close()
{
    return m_file.commit();
}

void TextStream::fail(const QString &reason)
{
    m_file.discard();
    throw FileWriteError(m_path, reason);
}
