// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <random>

// Notes as people write them, for the benchmark: varied words of varied lengths,
// punctuation, numbers and dates, list items, headings and paragraphs of one to a
// dozen sentences, some words with non-ASCII letters, an occasional emoji. Text of
// one repeated sentence flatters the text area, whose layout is cheaper on it.
//
// The same seed gives the same bytes everywhere: the engine is std::mt19937, whose
// output the standard fixes, and the choices from it are made here, not by the
// library's distributions, which differ between implementations.
class NoteGenerator
{
public:
    static constexpr std::uint32_t DefaultSeed = 22;

    explicit NoteGenerator(std::uint32_t seed = DefaultSeed) : m_random(seed) { }

    // Lines, each ending in lineBreak, exactly `size` bytes of valid UTF-8.
    QByteArray lines(qsizetype size, QByteArrayView lineBreak = "\n");
    // The same sentences on a single line, exactly `size` bytes of valid UTF-8.
    QByteArray oneLine(qsizetype size);

private:
    std::uint32_t below(std::uint32_t bound);
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    void word(QByteArray &text);
    void words(QByteArray &text, std::uint32_t count);
    void sentence(QByteArray &text);
    void line(QByteArray &text);
    static void cutTo(QByteArray &text, qsizetype size);

    std::mt19937 m_random;
};
