// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/textsearch.h"

namespace TextSearch {

namespace {

// A letter, a digit or an underscore, surrogate pairs taken whole.
bool wordCharacterBefore(QStringView text, qsizetype at)
{
    if (at <= 0)
        return false;
    char32_t c = text[at - 1].unicode();
    if (QChar::isLowSurrogate(c) && at >= 2 && text[at - 2].isHighSurrogate())
        c = QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return c == U'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool wordCharacterAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return false;
    char32_t c = text[at].unicode();
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(text[at], text[at + 1]);
    return c == U'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool fits(QStringView text, qsizetype at, qsizetype size, const Options &options)
{
    return !options.wholeWords || (!wordCharacterBefore(text, at) && !wordCharacterAt(text, at + size));
}

// Forwards from `from` to the end, or backwards from an occurrence ending at `from`.
qsizetype scan(QStringView text, QStringView what, qsizetype from, const Options &options)
{
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!options.backwards) {
        for (qsizetype at = from; (at = text.indexOf(what, at, cs)) >= 0; ++at)
            if (fits(text, at, what.size(), options))
                return at;
        return -1;
    }
    for (qsizetype at = from - what.size(); at >= 0 && (at = text.lastIndexOf(what, at, cs)) >= 0; --at)
        if (fits(text, at, what.size(), options))
            return at;
    return -1;
}

} // namespace

Found find(QStringView text, QStringView what, qsizetype from, const Options &options)
{
    if (what.isEmpty() || what.size() > text.size())
        return {};
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (const qsizetype at = scan(text, what, from, options); at >= 0)
        return {at, false};
    const qsizetype at = scan(text, what, options.backwards ? text.size() : 0, options);
    return {at, at >= 0};
}

QList<qsizetype> findAll(QStringView text, QStringView what, const Options &options)
{
    QList<qsizetype> found;
    if (what.isEmpty())
        return found;
    Options forwards = options;
    forwards.backwards = false;
    for (qsizetype at = 0; (at = scan(text, what, at, forwards)) >= 0; at += what.size())
        found.append(at);
    return found;
}

} // namespace TextSearch
