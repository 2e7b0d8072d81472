// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/ui/spellingchoice.h"

#include "files/programsettings.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellmarker.h"

SpellingChoice::SpellingChoice(SpellChecker &checker, SpellMarker &marker, ProgramSettings &settings,
                               const QLocale &locale)
    : m_checker(checker), m_marker(marker), m_settings(settings)
{
    // Nothing of Enchant is loaded here: the dictionary is found when the first
    // words are to be marked, after the window is on screen.
    m_checker.prefer(m_settings.spellLanguage(), locale);
    m_marker.setEnabled(m_settings.spellCheck());
}

void SpellingChoice::setCheck(bool on)
{
    m_marker.setEnabled(on);
    m_settings.setSpellCheck(on);
}

void SpellingChoice::setLanguage(const QString &language)
{
    m_checker.setLanguage(language);
    m_settings.setSpellLanguage(language);
}
