// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/pendingedits.h"

#include <QMutexLocker>

#include <utility>

bool PendingEdits::add(const QByteArray &record, bool wholeText, qint64 lastEdit, qsizetype length,
                       const QString &lineBreak)
{
    const QMutexLocker locker(&m_mutex);
    const bool wasEmpty = m_batch.isEmpty();
    if (wholeText) {
        m_batch.records = record;
        m_batch.wholeText = true;
    } else {
        m_batch.records += record;
    }
    m_batch.lastEdit = lastEdit;
    m_batch.length = length;
    m_batch.lineBreak = lineBreak;
    return wasEmpty;
}

PendingEdits::Batch PendingEdits::take()
{
    const QMutexLocker locker(&m_mutex);
    return std::exchange(m_batch, Batch());
}

void PendingEdits::clear()
{
    const QMutexLocker locker(&m_mutex);
    m_batch = Batch();
}
