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
    QString language = m_settings.spellLanguage();
    // A dictionary chosen once and since removed gives way to the locale's.
    if (!m_checker.languages().contains(language))
        language = SpellChecker::languageFor(m_checker.languages(), locale);
    if (language.isEmpty())
        language = locale.name();
    m_checker.setLanguage(language);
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
