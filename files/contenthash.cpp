// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/contenthash.h"

#include "files/regularfile.h"

#include <QFile>
#include <QHashFunctions>

ContentHash::ContentHash(quint64 key) : m_state(key)
{
    m_partial.reserve(BlockSize);
}

void ContentHash::addData(QByteArrayView bytes)
{
    m_length += quint64(bytes.size());
    if (!m_partial.isEmpty()) {
        const qsizetype take = std::min(bytes.size(), BlockSize - m_partial.size());
        m_partial.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (m_partial.size() < BlockSize)
            return;
        addBlock(m_partial);
        m_partial.clear();
    }
    while (bytes.size() >= BlockSize) {
        addBlock(bytes.first(BlockSize));
        bytes = bytes.sliced(BlockSize);
    }
    m_partial.append(bytes);
}

quint64 ContentHash::result() const
{
    // Each block's hash is keyed with the state so far, so order counts; the length
    // goes in last, so that trailing NUL bytes count too.
    quint64 state = m_state;
    if (!m_partial.isEmpty())
        state = qHashBits(m_partial.constData(), size_t(m_partial.size()), size_t(state));
    return qHashBits(&m_length, sizeof m_length, size_t(state));
}

void ContentHash::addBlock(QByteArrayView block)
{
    m_state = qHashBits(block.data(), size_t(block.size()), size_t(m_state));
}

std::optional<quint64> ContentHash::ofFile(const QString &path, quint64 key)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(path, file, version, problem))
        return std::nullopt;
    ContentHash hash(key);
    QByteArray block(BlockSize * 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        hash.addData(QByteArrayView(block.constData(), got));
    }
    return hash.result();
}
