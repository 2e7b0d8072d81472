// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QTextCursor;
class SpellChecker;
class SpellMarker;

// The text area's spelling entries: on a marked word, the dictionary's suggestions
// first (a click replaces the word in one edit), "Add to Dictionary" and "Ignore";
// at the end the "Spelling" menu, with the check on or off and the installed
// dictionaries by their languages' names, or, when there is none to check with, one
// line that says why.
class SpellingMenu : public QObject
{
    Q_OBJECT
public:
    SpellingMenu(SpellMarker &marker, SpellChecker &checker);

    // Adds the entries to `menu`, opened over the text at `at`.
    void addTo(QMenu &menu, const QTextCursor &at);
    // Names each language as its speakers do, with the territory where two of
    // `languages` share the language.
    static QString languageName(const QString &language, const QStringList &languages);
    // Why nothing is checked, or else why added words are not kept, in one line;
    // empty when the check works and keeps them.
    QString problem() const;

    static constexpr int SuggestionsShown = 8;

signals:
    void checkChosen(bool on);
    void languageChosen(const QString &language);

private:
    SpellMarker &m_marker;
    SpellChecker &m_checker;
};
