// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/notekey.h"

#include <QCryptographicHash>

QString NoteKey::of(const QString &notesPath)
{
    const QByteArray digest = QCryptographicHash::hash(notesPath.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(32));
}
