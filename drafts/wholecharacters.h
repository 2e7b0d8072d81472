// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <functional>

// A text that comes in pieces, as whole characters: a surrogate pair split between
// two pieces is carried over to the next.
class WholeCharacters
{
public:
    // Calls `use` (at most twice) with the characters that `piece` completes.
    void take(QStringView piece, const std::function<void(QStringView)> &use);
    // A high surrogate left at the end: a lone one.
    bool leftOver() const { return m_carried != 0; }

private:
    char16_t m_carried = 0;
};
