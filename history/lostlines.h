// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a version that replaced another dropped of it.
namespace LostLines {

// The lines of `mine` that `theirs` lacks, in the order they come in `mine`, a line
// that `mine` holds twice counted twice; lines of nothing but spaces are left out.
// A version that only added to mine (appended, or put lines between), or moved its
// lines about, drops nothing. Both texts break lines with `lineBreak`.
QStringList of(QStringView mine, QStringView theirs, QChar lineBreak);

} // namespace LostLines
