// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/wordfinder.h"

#include <QChar>
#include <QTextBoundaryFinder>

namespace {

bool isSpace(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The run of text between spaces around [start, end): an address is one.
QStringView tokenAround(QStringView text, qsizetype start, qsizetype end)
{
    while (start > 0 && !isSpace(text[start - 1]))
        --start;
    while (end < text.size() && !isSpace(text[end]))
        ++end;
    return text.sliced(start, end - start);
}

// Mail and web addresses, paths, and dotted names (file names, domains).
bool isAddress(QStringView token)
{
    if (token.contains(u'@') || token.contains(u'/') || token.contains(u'\\'))
        return true;
    for (qsizetype dot = token.indexOf(u'.'); dot >= 0; dot = token.indexOf(u'.', dot + 1)) {
        if (dot > 0 && dot + 1 < token.size() && token[dot - 1].isLetterOrNumber() && token[dot + 1].isLetter())
            return true;
    }
    return false;
}

bool unspacedScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan: return true;
    default: return false;
    }
}

// Whether the segment is a word to check: letters, none of them a digit's
// neighbour, not all capitals, no inner dot.
bool worthChecking(QStringView word)
{
    bool anyLetter = false, anyLower = false;
    for (qsizetype at = 0; at < word.size(); ++at) {
        const char32_t c = word[at].isHighSurrogate() && at + 1 < word.size()
                               ? QChar::surrogateToUcs4(word[at], word[at + 1])
                               : word[at].unicode();
        if (c > 0xffff)
            ++at;
        if (QChar::isDigit(c) || QChar::category(c) == QChar::Number_Letter
            || QChar::category(c) == QChar::Number_Other)
            return false;
        if (c == u'.' || c == u'_' || unspacedScript(QChar::script(c)))
            return false;
        if (QChar::isLetter(c)) {
            anyLetter = true;
            anyLower |= !QChar::isUpper(c);
        }
    }
    // A single capital (a name's initial, "I") is a word in capitals too.
    return anyLetter && anyLower;
}

} // namespace

QList<WordFinder::Word> WordFinder::words(QStringView text)
{
    QList<Word> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), int(text.size()));
    qsizetype start = -1;
    // The last run between spaces looked at, and whether it is an address: the words
    // of one run share it, so that a run of megabytes is walked once, not per word.
    qsizetype tokenStart = 0, tokenEnd = -1;
    bool tokenIsAddress = false;
    for (qsizetype at = 0; at >= 0 && at <= text.size(); at = finder.toNextBoundary()) {
        const QTextBoundaryFinder::BoundaryReasons reasons = finder.boundaryReasons();
        if (start >= 0 && reasons.testFlag(QTextBoundaryFinder::EndOfItem)) {
            const QStringView word = text.sliced(start, at - start);
            if (!(tokenStart <= start && at <= tokenEnd)) {
                const QStringView token = tokenAround(text, start, at);
                tokenStart = token.data() - text.data();
                tokenEnd = tokenStart + token.size();
                tokenIsAddress = isAddress(token);
            }
            if (worthChecking(word) && !tokenIsAddress)
                found.append({start, at - start});
            start = -1;
        }
        if (reasons.testFlag(QTextBoundaryFinder::StartOfItem))
            start = at;
        if (at == text.size())
            break;
    }
    return found;
}
