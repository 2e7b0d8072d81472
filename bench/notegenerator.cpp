// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notegenerator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

// Common words, the most frequent first: they are picked with a bias to the front.
constexpr auto Common = std::to_array<std::string_view>({
    "the",      "to",         "and",      "a",         "of",        "I",         "in",        "for",         "is",
    "on",       "that",       "it",       "with",      "call",      "at",        "be",        "this",        "from",
    "not",      "have",       "we",       "are",       "or",        "by",        "buy",       "my",          "you",
    "next",     "was",        "will",     "about",     "all",       "but",       "can",       "check",       "when",
    "meeting",  "Monday",     "more",     "if",        "new",       "up",        "out",       "an",          "one",
    "do",       "so",         "get",      "there",     "what",      "need",      "like",      "time",        "just",
    "back",     "week",       "them",     "some",      "after",     "before",    "send",      "note",        "milk",
    "bread",    "eggs",       "coffee",   "email",     "phone",     "ask",       "about",     "tomorrow",    "today",
    "remember", "list",       "project",  "draft",     "review",    "invoice",   "doctor",    "appointment", "birthday",
    "present",  "train",      "ticket",   "station",   "password",  "printer",   "garden",    "water",       "plants",
    "kitchen",  "recipe",     "flour",    "sugar",     "butter",    "oven",      "minutes",   "hours",       "Friday",
    "Sunday",   "morning",    "evening",  "office",    "report",    "budget",    "quarter",   "numbers",     "figures",
    "client",   "answer",     "question", "idea",      "book",      "chapter",   "library",   "return",      "borrow",
    "car",      "tyres",      "service",  "garage",    "keys",      "neighbour", "parcel",    "delivery",    "address",
    "street",   "flat",       "rent",     "bank",      "transfer",  "account",   "statement", "holiday",     "flight",
    "hotel",    "booking",    "passport", "visa",      "insurance", "renew",     "expires",   "September",   "because",
    "probably", "maybe",      "finally",  "quickly",   "carefully", "together",  "already",   "again",       "usually",
    "nothing",  "everything", "somebody", "somewhere", "anyway",
});

// Words with letters beyond ASCII, as names, borrowings and other languages bring.
constexpr auto Accented = std::to_array<std::string_view>({
    "café",   "naïve",  "résumé",  "Zürich",  "façade",   "jalapeño", "Ångström",  "smörgåsbord",
    "crème",  "brûlée", "Øresund", "Kraków",  "São",      "Málaga",   "Straße",    "Gdańsk",
    "über",   "déjà",   "piñata",  "fiancée", "Dvořák",   "Ærø",      "señora",    "Bjørn",
    "Ελλάδα", "Москва", "привет",  "Αθήνα",   "İstanbul", "Łódź",     "Reykjavík", "François",
});

// Emoji: some of one code unit, most of two (beyond the Basic Multilingual Plane).
constexpr auto Emoji = std::to_array<std::string_view>({"🙂", "👍", "🎉", "😅", "☕", "✓", "🚲", "❤️"});

// Parts of made-up words: the long tail of names, places and jargon every note has.
constexpr auto Syllables = std::to_array<std::string_view>({
    "ka",  "ri",  "mon", "tel",  "an",  "dor", "ve",  "lis",  "pra", "ton", "qui",  "ber", "sa",  "lo",
    "mir", "ex",  "ul",  "gra",  "fen", "do",  "nic", "sta",  "ho",  "wel", "zu",   "par", "tri", "om",
    "be",  "cha", "ly",  "ness", "ing", "ed",  "er",  "tion", "al",  "ous", "ment", "ist",
});

void append(QByteArray &text, std::string_view part)
{
    text.append(part.data(), static_cast<qsizetype>(part.size()));
}

} // namespace

std::uint32_t NoteGenerator::below(std::uint32_t bound)
{
    // Rejects the engine's top values that would make some remainders likelier.
    constexpr std::uint32_t Top = std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t limit = Top - Top % bound;
    std::uint32_t value;
    do
        value = static_cast<std::uint32_t>(m_random());
    while (value >= limit);
    return value % bound;
}

void NoteGenerator::word(QByteArray &text)
{
    const std::uint32_t kind = below(1000);
    if (kind < 700) {
        // The lesser of two picks: front words come up most, as in real text.
        append(text, Common.at(std::min(below(Common.size()), below(Common.size()))));
    } else if (kind < 830) {
        const std::uint32_t parts = 1 + below(4);
        const qsizetype start = text.size();
        for (std::uint32_t i = 0; i < parts; ++i)
            append(text, Syllables.at(below(Syllables.size())));
        if (chance(25))
            text[start] = static_cast<char>(text.at(start) - 'a' + 'A');
    } else if (kind < 880) {
        append(text, Accented.at(below(Accented.size())));
    } else if (kind < 910) {
        text += QByteArray::number(below(100));
    } else if (kind < 925) {
        text += QByteArray::number(2020 + below(8)) + '-' + QByteArray::number(10 + below(3)) + '-'
                + QByteArray::number(10 + below(19));
    } else if (kind < 940) {
        text += QByteArray::number(7 + below(13)) + ':' + QByteArray::number(10 + below(50));
    } else if (kind < 950) {
        text += QByteArray::number(1 + below(300)) + '.' + QByteArray::number(10 + below(90));
    } else if (kind < 960) {
        text += '(';
        append(text, Common.at(below(Common.size())));
        text += ')';
    } else if (kind < 970) {
        text += '"';
        append(text, Common.at(below(Common.size())));
        text += '"';
    } else if (kind < 975) {
        text += "https://example.org/";
        append(text, Common.at(below(Common.size())));
    } else if (kind < 985) {
        append(text, Common.at(below(Common.size())));
        text += '-';
        append(text, Common.at(below(Common.size())));
    } else if (kind < 997) {
        append(text, Common.at(below(Common.size())));
        text += "'s";
    } else {
        append(text, Emoji.at(below(Emoji.size())));
    }
}

void NoteGenerator::words(QByteArray &text, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i > 0)
            text += chance(6) ? ", " : " ";
        word(text);
    }
}

void NoteGenerator::sentence(QByteArray &text)
{
    const qsizetype start = text.size();
    words(text, 3 + below(16));
    if (text.at(start) >= 'a' && text.at(start) <= 'z')
        text[start] = static_cast<char>(text.at(start) - 'a' + 'A');
    constexpr auto Ends = std::to_array<std::string_view>({".", ".", ".", ".", "?", "!", "...", ":"});
    append(text, Ends.at(below(Ends.size())));
}

void NoteGenerator::line(QByteArray &text)
{
    const std::uint32_t kind = below(100);
    if (kind < 12)
        return;      // an empty line between parts
    if (kind < 37) { // an item of a list
        constexpr auto Marks = std::to_array<std::string_view>({"- ", "* ", "  - ", "[ ] "});
        append(text, Marks.at(below(Marks.size())));
        words(text, 1 + below(9));
        return;
    }
    if (kind < 50) { // a heading
        words(text, 1 + below(4));
        if (chance(50))
            text += ':';
        return;
    }
    // A paragraph, most of a few sentences, some long.
    const std::uint32_t sentences = kind < 88 ? 1 + below(4) : 5 + below(8);
    for (std::uint32_t i = 0; i < sentences; ++i) {
        if (i > 0)
            text += ' ';
        sentence(text);
    }
}

QByteArray NoteGenerator::lines(qsizetype size, QByteArrayView lineBreak)
{
    QByteArray text;
    text.reserve(size + 4096);
    while (text.size() < size) {
        line(text);
        text += lineBreak;
    }
    cutTo(text, size);
    return text;
}

QByteArray NoteGenerator::oneLine(qsizetype size)
{
    QByteArray text;
    text.reserve(size + 4096);
    while (text.size() < size) {
        if (!text.isEmpty())
            text += ' ';
        sentence(text);
    }
    cutTo(text, size);
    return text;
}

// Cuts at a character's start at or before `size`, so that no character is cut in
// two, nor a line break, and pads with full stops to the size.
void NoteGenerator::cutTo(QByteArray &text, qsizetype size)
{
    qsizetype end = size;
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text.at(end)) & 0xC0) == 0x80)
        --end;
    if (end > 0 && end < text.size() && text.at(end - 1) == '\r')
        --end;
    text.truncate(end);
    text.append(size - end, '.');
}
