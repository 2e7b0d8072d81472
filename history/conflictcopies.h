// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The conflict copies a sync engine keeps beside a file when two machines saved it
// before either save was carried across: Syncthing's
// `<name>.sync-conflict-<date>-<time>-<device>.<ext>`.
namespace ConflictCopies {

// Those beside the file at `path` (the file itself, behind any link), oldest first.
QStringList beside(const QString &path);

// The first of them that is a regular file of this user's own holding exactly the
// `size` bytes whose content hash under `key` is `hash`; empty when none does.
QString holding(const QString &path, qint64 size, quint64 hash, quint64 key);

} // namespace ConflictCopies
