// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QStringList>

#include <optional>

struct str_enchant_broker;
struct str_enchant_dict;

// The desktop's dictionaries through Enchant 2: the ones its providers find (the
// system's Hunspell dictionaries, and the user's own in Enchant's configuration
// folder), and the personal word list Enchant keeps for each language there, which
// every program using Enchant shares. Where Enchant looks is Enchant's to say (its
// configuration folder, ENCHANT_CONFIG_DIR or $XDG_CONFIG_HOME/enchant), which is
// how the tests give it dictionaries of their own. Enchant makes its word lists in
// that folder by name, through any link in its place, and reads the dictionaries
// there: it is used only when no other user may change it or a folder on the way to
// it (TrustedFolder), and otherwise the check runs on the system's dictionaries
// alone, with added words kept for this run only.
class SpellChecker : public QObject
{
    Q_OBJECT
public:
    // Why no word is checked.
    enum class Problem { None, NoProvider, NoDictionary };

    explicit SpellChecker(QObject *parent = nullptr);
    ~SpellChecker() override;

    // The languages of the installed dictionaries ("de_DE", "en_US"...), sorted.
    QStringList languages() const { return m_languages; }
    // The dictionary for the locale's language and territory, or for its language
    // alone; empty when there is none.
    static QString languageFor(const QStringList &languages, const QLocale &locale);
    // Opens the dictionary for `language`; without one nothing is checked.
    void setLanguage(const QString &language);
    QString language() const { return m_language; }
    Problem problem() const;
    bool ready() const { return m_dict != nullptr; }

    // True also when no dictionary is open: nothing is marked then.
    bool isCorrect(QStringView word) const;
    QStringList suggestions(QStringView word) const;
    // Into the user's personal word list, kept for the next runs and other programs.
    void addToDictionary(QStringView word);
    // Why added words are kept for this run only (Enchant's folder is not used), in
    // plain English; empty when they are kept in the personal word list.
    QString wordListProblem() const { return m_wordListProblem; }
    // Known until the program ends.
    void ignore(QStringView word);

signals:
    // The language or the words known changed: what was checked may read otherwise.
    void changed();

private:
    str_enchant_broker *m_broker = nullptr;
    str_enchant_dict *m_dict = nullptr;
    QString m_language;
    QStringList m_languages;
    bool m_anyProvider = false;
    QString m_wordListProblem;
    // ENCHANT_CONFIG_DIR as it was before the checker set it, put back at its end.
    std::optional<QByteArray> m_configBefore;
    // Checked words and whether each is correct, so that scrolling back costs nothing.
    mutable QHash<QString, bool> m_known;
};
