// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

// The draft as a later start would read it, from the only draft file in `folder`.
inline std::optional<DraftFormat::Draft> onlyDraftIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({"*.draft"}, QDir::Files);
    if (names.size() != 1)
        return std::nullopt;
    QFile file(QDir(folder).filePath(names[0]));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DraftFormat::read(file);
}
