// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// A hash of a file's bytes, to tell whether a file still holds what the program last
// read or wrote. The bytes may come in pieces of any size: they are hashed in fixed
// blocks, so the same bytes give the same hash however they were split. The key is
// random to each run of the program: the hash is only compared within one run, and
// nobody outside can make two different files look alike. 64 bits make an
// accidental match of two different contents a chance of about one in 10^19, at a
// small part of the cost of a cryptographic hash.
class ContentHash
{
public:
    explicit ContentHash(quint64 key);

    void addData(QByteArrayView bytes);
    quint64 result() const;

    // The hash of a whole file, or nothing when it cannot be read to its end.
    static std::optional<quint64> ofFile(const QString &path, quint64 key);

private:
    void addBlock(QByteArrayView block);

    static constexpr qsizetype BlockSize = qsizetype(64) * 1024;
    quint64 m_state;
    quint64 m_length = 0;
    QByteArray m_partial; // the start of a block not yet complete
};
