// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// The edits the window has made that the draft's thread has not written yet. The
// window's thread hands each edit over as it happens, under a lock, so that the
// draft's thread writes it on time whatever the window's thread does next (a paste
// of megabytes, a long save).
class PendingEdits
{
public:
    struct Batch
    {
        QByteArray records;
        bool wholeText = false; // the records start with the whole text
        qint64 lastEdit = 0;    // milliseconds since the epoch
        qsizetype length = 0;   // the text's length after the last record
        QString lineBreak;
        bool isEmpty() const { return records.isEmpty(); }
    };

    // Adds one edit record, or with `wholeText` a record of the whole text that
    // takes the place of everything pending. True when nothing was pending before:
    // the draft's thread is to be told.
    bool add(const QByteArray &record, bool wholeText, qint64 lastEdit, qsizetype length, const QString &lineBreak);
    // Everything pending, which is then no longer pending.
    Batch take();
    void clear();

private:
    QMutex m_mutex;
    Batch m_batch;
};
