// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Finding words in a text held whole, as the text area's raw text is (each line
// break one U+2029): a plain scan of the characters, so that a search costs what
// QString::indexOf costs.
namespace TextSearch {

struct Options
{
    bool matchCase = false;
    bool wholeWords = false;
    bool backwards = false;
};

struct Found
{
    qsizetype at = -1;    // -1: nowhere in the text
    bool wrapped = false; // found only past the end (or the start, backwards)
};

// The next occurrence of `what` after `from` (forwards: one that starts at `from` or
// later; backwards: one that ends at `from` or earlier), going round the text's end
// once when there is none before it.
Found find(QStringView text, QStringView what, qsizetype from, const Options &options);

// Where every occurrence of `what` starts, from the text's start, none overlapping
// the one before it: what Replace All replaces.
QList<qsizetype> findAll(QStringView text, QStringView what, const Options &options);

} // namespace TextSearch
