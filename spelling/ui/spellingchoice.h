// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

class ProgramSettings;
class SpellChecker;
class SpellMarker;

// Whether spelling is checked and in which language: as kept from the last run, or
// on, in the dictionary for the user's locale; each choice kept for the next run.
class SpellingChoice
{
public:
    SpellingChoice(SpellChecker &checker, SpellMarker &marker, ProgramSettings &settings,
                   const QLocale &locale = QLocale());

    void setCheck(bool on);
    void setLanguage(const QString &language);

private:
    SpellChecker &m_checker;
    SpellMarker &m_marker;
    ProgramSettings &m_settings;
};
