// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringView>

// The words of a text worth a dictionary's look, told apart by Unicode's rules
// (QTextBoundaryFinder), so that apostrophes join a word and hyphens part one, in
// any script. Left alone, as other editors leave them: addresses (mail, web, file
// paths), numbers, words in capitals, words with digits or inner dots, and scripts
// written without spaces, which no word list splits.
class WordFinder
{
public:
    struct Word
    {
        qsizetype start = 0;
        qsizetype length = 0;
        friend bool operator==(const Word &, const Word &) = default;
    };
    static QList<Word> words(QStringView text);
};
