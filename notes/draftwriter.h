// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Writes one draft file, on a thread of its own so that typing never waits for the
// disk. Calls arrive queued and run in order. The file stays locked while this
// object has it open, which tells other Quillets that its owner is still running.
// A draft that cannot be written is given up without a word: it must never stop
// typing or saving.
class DraftWriter : public QObject
{
    Q_OBJECT
public:
    ~DraftWriter() override;

    // Creates the file, readable by the user alone (and its folder, if need be), and
    // locks it.
    void open(const QString &path);
    // Empties the file: nothing in it is unsaved any more.
    void clear();
    // Starts the file again with `header` and, when basePath is not empty, a copy of
    // that file as the base, checked against its size and hash first. When the
    // copy does not match (the file has changed), edits are dropped until a batch
    // with the whole text comes, and baseLost() is raised.
    void restart(const QByteArray &header, const QString &basePath, qint64 baseSize, quint64 baseHash,
                 quint64 hashKey);
    // Appends one batch, whole or not at all. A batch that holds the whole text
    // starts afresh from a lost base.
    void append(const QByteArray &batch, bool wholeText);
    // Removes another file, once everything asked before is written.
    void removeFile(const QString &path);
    // Closes the file, removing it first when asked.
    void close(bool remove);

signals:
    void baseLost();

private:
    [[nodiscard]] bool writeAll(QByteArrayView bytes);
    [[nodiscard]] bool copyBase(const QString &basePath, qint64 size, quint64 hash, quint64 hashKey);
    void truncateTo(qint64 size);

    QString m_path;
    int m_fd = -1;
    bool m_baseLost = false;
};
