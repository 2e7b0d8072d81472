// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/spellchecker.h"

#include "files/trustedfolder.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <enchant.h>

#include <algorithm>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcSpelling, "quillet.spelling")

// Enough for the words of many screens; beyond it the cache starts again.
constexpr qsizetype CacheLimit = 20000;

constexpr const char *ConfigFolder = "ENCHANT_CONFIG_DIR";
// In place of a folder that does not pass: a path that can hold no file, so that
// Enchant keeps its word lists in memory and reads no dictionary of the user's.
constexpr const char *NoFolder = "/dev/null";

// Enchant's configuration folder, as Enchant itself finds it.
QString enchantFolder()
{
    if (qEnvironmentVariableIsSet(ConfigFolder))
        return qEnvironmentVariable(ConfigFolder);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/enchant");
}

} // namespace

SpellChecker::SpellChecker(QObject *parent) : QObject(parent)
{
    if (qEnvironmentVariableIsSet(ConfigFolder))
        m_configBefore = qgetenv(ConfigFolder);
    // Enchant is handed the folder as checked, links resolved, so that it walks only
    // the folders that passed, or one that can hold nothing.
    const QString folder
        = TrustedFolder::walk(enchantFolder(), ::geteuid(), TrustedFolder::homeOf(::geteuid()), m_wordListProblem);
    qputenv(ConfigFolder, m_wordListProblem.isEmpty() ? QFile::encodeName(folder) : QByteArray(NoFolder));
    if (!m_wordListProblem.isEmpty())
        qCWarning(lcSpelling, "Words added to the dictionary are kept for this run only: %s",
                  qUtf8Printable(m_wordListProblem));
    m_broker = enchant_broker_init();
    if (!m_broker)
        return;
    enchant_broker_describe(
        m_broker, [](const char *, const char *, const char *, void *data) { *static_cast<bool *>(data) = true; },
        &m_anyProvider);
    enchant_broker_list_dicts(
        m_broker,
        [](const char *tag, const char *, const char *, const char *, void *data) {
            static_cast<QStringList *>(data)->append(QString::fromUtf8(tag));
        },
        &m_languages);
    std::sort(m_languages.begin(), m_languages.end());
    m_languages.erase(std::unique(m_languages.begin(), m_languages.end()), m_languages.end());
}

SpellChecker::~SpellChecker()
{
    if (m_dict)
        enchant_broker_free_dict(m_broker, m_dict);
    if (m_broker)
        enchant_broker_free(m_broker);
    if (m_configBefore)
        qputenv(ConfigFolder, *m_configBefore);
    else
        qunsetenv(ConfigFolder);
}

QString SpellChecker::languageFor(const QStringList &languages, const QLocale &locale)
{
    // The C locale's texts are English.
    QString name = locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name(); // "de_DE"
    if (languages.contains(name))
        return name;
    QString language = name.section(u'_', 0, 0);
    if (languages.contains(language))
        return language;
    for (const QString &tag : languages) {
        if (tag.section(u'_', 0, 0) == language)
            return tag;
    }
    return QString();
}

void SpellChecker::setLanguage(const QString &language)
{
    if (language == m_language && (m_dict || language.isEmpty()))
        return;
    if (m_dict)
        enchant_broker_free_dict(m_broker, m_dict);
    m_dict = nullptr;
    m_language = language;
    m_known.clear();
    if (m_broker && !language.isEmpty())
        m_dict = enchant_broker_request_dict(m_broker, language.toUtf8().constData());
    emit changed();
}

SpellChecker::Problem SpellChecker::problem() const
{
    if (m_dict)
        return Problem::None;
    return m_anyProvider ? Problem::NoDictionary : Problem::NoProvider;
}

bool SpellChecker::isCorrect(QStringView word) const
{
    if (!m_dict || word.isEmpty())
        return true;
    const QString key = word.toString();
    if (const auto known = m_known.constFind(key); known != m_known.cend())
        return *known;
    const QByteArray utf8 = key.toUtf8();
    const bool correct = enchant_dict_check(m_dict, utf8.constData(), utf8.size()) == 0;
    if (m_known.size() >= CacheLimit)
        m_known.clear();
    m_known.insert(key, correct);
    return correct;
}

QStringList SpellChecker::suggestions(QStringView word) const
{
    QStringList found;
    if (!m_dict || word.isEmpty())
        return found;
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char **list = enchant_dict_suggest(m_dict, utf8.constData(), utf8.size(), &count);
    for (size_t at = 0; list && at < count; ++at)
        found.append(QString::fromUtf8(list[at]));
    if (list)
        enchant_dict_free_string_list(m_dict, list);
    return found;
}

void SpellChecker::addToDictionary(QStringView word)
{
    if (!m_dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add(m_dict, utf8.constData(), utf8.size());
    m_known.insert(word.toString(), true);
    emit changed();
}

void SpellChecker::ignore(QStringView word)
{
    if (!m_dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add_to_session(m_dict, utf8.constData(), utf8.size());
    m_known.insert(word.toString(), true);
    emit changed();
}
