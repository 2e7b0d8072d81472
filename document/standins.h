// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Qt's text document takes U+2029 for its own paragraph separator and U+FDD0 and
// U+FDD1 for the start and end of a frame, so a note's own would become line breaks.
// In the text area each is held as a stand-in instead, a noncharacter that text
// passed between programs does not hold, and goes back to the file as it was. A note
// that already holds one of the stand-ins cannot keep it: it is saved as the
// character it stands in for, which the user is told when the note is loaded.
namespace StandIns {

constexpr char16_t ForParagraphSeparator = 0xFDD2;
constexpr char16_t ForFrameStart = 0xFDD3;
constexpr char16_t ForFrameEnd = 0xFDD4;

// The stand-in for `c`, or `c` when it needs none.
constexpr char16_t into(char16_t c)
{
    return c == 0x2029 ? ForParagraphSeparator : c == 0xFDD0 ? ForFrameStart : c == 0xFDD1 ? ForFrameEnd : c;
}
// The character a stand-in stands for, or `c` when it is none.
constexpr char16_t outOf(char16_t c)
{
    return c == ForParagraphSeparator ? char16_t(0x2029)
           : c == ForFrameStart       ? char16_t(0xFDD0)
           : c == ForFrameEnd         ? char16_t(0xFDD1)
                                      : c;
}
constexpr bool isStandIn(char16_t c)
{
    return char16_t(c - ForParagraphSeparator) < 3;
}

// Whether `text` holds any stand-in; a pass without early exit, which the compiler
// turns into vector code, since it runs over every piece of a note that is saved.
bool anyStandIn(QStringView text);
// Every separator of the editor's in `text` turned into its stand-in, in place;
// true when `text` already held a stand-in, which cannot be told from one put in.
bool putIn(QString &text);
// Every stand-in in `text` turned back into its character, in place.
void restoreOriginals(QChar *text, qsizetype size);

} // namespace StandIns
