// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QStringList>

#include <optional>
#include <thread>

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
//
// Nothing of Enchant is loaded until it is needed: the providers and the list of
// dictionaries when the languages are asked for, a dictionary when a word is to be
// checked. prepare() loads them on a thread of their own, for the marks of the
// first screen, and hands them over to the checker's thread when done; every call
// of the checker's waits for that first, so Enchant is used by one thread at a time.
class SpellChecker : public QObject
{
    Q_OBJECT
public:
    // Why no word is checked.
    enum class Problem { None, NoProvider, NoDictionary };

    explicit SpellChecker(QObject *parent = nullptr);
    ~SpellChecker() override;

    // The languages of the installed dictionaries ("de_DE", "en_US"...), sorted.
    QStringList languages() const;
    // The dictionary for the locale's language and territory, or for its language
    // alone; empty when there is none.
    static QString languageFor(const QStringList &languages, const QLocale &locale);
    // The dictionary to use: `chosen` while it is installed, else the locale's
    // (languageFor), else the locale's name; found once the languages are known.
    void prefer(const QString &chosen, const QLocale &locale);
    // The dictionary for `language`, opened when first needed; without one nothing is
    // checked.
    void setLanguage(const QString &language);
    QString language() const;
    Problem problem() const;
    // Whether the dictionary is open (opening it now, when it was not yet tried).
    bool ready() const;
    // Whether the dictionary was tried, so that ready() no longer waits for it.
    bool prepared() const;
    // Opens the dictionary on a thread of its own; changed() tells when it is open.
    void prepare();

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
    // Whatever prepare() started, finished and handed over.
    void settle() const;
    void loadBroker() const;
    void loadDictionary() const;

    mutable std::thread m_loading;
    mutable bool m_brokerTried = false;
    mutable bool m_dictTried = false;
    mutable std::optional<std::pair<QString, QLocale>> m_preferred;
    mutable str_enchant_broker *m_broker = nullptr;
    mutable str_enchant_dict *m_dict = nullptr;
    mutable QString m_language;
    mutable QStringList m_languages;
    mutable bool m_anyProvider = false;
    QString m_wordListProblem;
    // ENCHANT_CONFIG_DIR as it was before the checker set it, put back at its end.
    std::optional<QByteArray> m_configBefore;
    // Checked words and whether each is correct, so that scrolling back costs nothing.
    mutable QHash<QString, bool> m_known;
};
