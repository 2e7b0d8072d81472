// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/ui/spellingmenu.h"

#include "spelling/spellchecker.h"
#include "spelling/ui/spellmarker.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

} // namespace

SpellingMenu::SpellingMenu(SpellMarker &marker, SpellChecker &checker) : m_marker(marker), m_checker(checker)
{
}

QString SpellingMenu::languageName(const QString &language, const QStringList &languages)
{
    const auto nameOf = [](const QString &tag) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::C)
            return tag;
        QString name = locale.nativeLanguageName();
        if (!name.isEmpty())
            name[0] = name[0].toUpper(); // "español" heads its entry as "Español"
        return name;
    };
    QString name = nameOf(language);
    // "Deutsch" for de_DE and for de_BE: the territory tells them apart.
    const bool shared = std::any_of(languages.begin(), languages.end(),
                                    [&](const QString &other) { return other != language && nameOf(other) == name; });
    const QLocale locale(language);
    if (shared && language.contains(u'_') && locale.language() != QLocale::C)
        return tr("%1 (%2)").arg(name, locale.nativeTerritoryName());
    return name;
}

QString SpellingMenu::problem() const
{
    switch (m_checker.problem()) {
    case SpellChecker::Problem::None:
        if (!m_checker.wordListProblem().isEmpty())
            return tr("Added words are kept until Quillet closes: another user may change the word list's folder");
        return QString();
    case SpellChecker::Problem::NoProvider: return tr("No spelling checker is installed");
    case SpellChecker::Problem::NoDictionary: break;
    }
    if (m_checker.languages().isEmpty())
        return tr("No dictionary is installed");
    return tr("No dictionary for this language is installed");
}

void SpellingMenu::addTo(QMenu &menu, const QTextCursor &at)
{
    // The marked word at the place the menu was opened for.
    QTextCursor word;
    if (m_marker.enabled()) {
        for (const QTextCursor &mark : m_marker.marks()) {
            if (mark.selectionStart() <= at.position() && at.position() <= mark.selectionEnd()) {
                word = mark;
                break;
            }
        }
    }
    if (!word.isNull() && word.hasSelection()) {
        QAction *const before = menu.actions().value(0);
        const QString text = word.selectedText();
        QList<QAction *> entries;
        const QStringList suggested = m_checker.suggestions(text).mid(0, SuggestionsShown);
        // A text that changes while the menu is open (another version followed) is
        // no longer the one the word was offered for: its suggestions do nothing.
        auto changed = std::make_shared<bool>(false);
        connect(word.document(), &QTextDocument::contentsChange, &menu, [changed] { *changed = true; });
        for (const QString &suggestion : suggested) {
            auto *replace = new QAction(suggestion, &menu);
            connect(replace, &QAction::triggered, this, [word, suggestion, changed]() mutable {
                if (!*changed)
                    word.insertText(suggestion);
            });
            entries.append(replace);
        }
        if (suggested.isEmpty()) {
            auto *none = new QAction(tr("No Suggestions"), &menu);
            none->setEnabled(false);
            entries.append(none);
        }
        auto *add = new QAction(tr("Add to Dictionary"), &menu);
        connect(add, &QAction::triggered, this, [this, text] { m_checker.addToDictionary(text); });
        auto *ignore = new QAction(tr("Ignore"), &menu);
        connect(ignore, &QAction::triggered, this, [this, text] { m_checker.ignore(text); });
        auto *line = new QAction(&menu);
        line->setSeparator(true);
        entries << line << add << ignore;
        menu.insertActions(before, entries);
        if (before)
            menu.insertSeparator(before);
    }

    menu.addSeparator();
    QMenu *const spelling = menu.addMenu(tr("Spelling"));
    QAction *const check = spelling->addAction(tr("Check Spelling"));
    check->setCheckable(true);
    check->setChecked(m_marker.enabled());
    connect(check, &QAction::toggled, this, &SpellingMenu::checkChosen);
    spelling->addSeparator();
    if (const QString why = problem(); !why.isEmpty())
        spelling->addAction(why)->setEnabled(false);
    auto *const group = new QActionGroup(spelling);
    const QStringList languages = m_checker.languages();
    // By the names the user reads, not by their codes.
    QList<std::pair<QString, QString>> named;
    for (const QString &language : languages)
        named.append({languageName(language, languages), language});
    std::sort(named.begin(), named.end(),
              [](const auto &a, const auto &b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (const std::pair<QString, QString> &entry : std::as_const(named)) {
        const QString language = entry.second;
        QAction *const choice = spelling->addAction(entry.first);
        choice->setCheckable(true);
        choice->setChecked(language == m_checker.language());
        choice->setActionGroup(group);
        connect(choice, &QAction::triggered, this, [this, language] { emit languageChosen(language); });
    }
}
