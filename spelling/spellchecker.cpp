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
#include <utility>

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
}

void SpellChecker::loadBroker() const
{
    if (std::exchange(m_brokerTried, true))
        return;
    m_broker = enchant_broker_init();
    if (m_broker) {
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
    if (m_preferred) {
        const auto [chosen, locale] = *std::exchange(m_preferred, std::nullopt);
        // A dictionary chosen once and since removed gives way to the locale's.
        m_language = m_languages.contains(chosen) ? chosen : languageFor(m_languages, locale);
        if (m_language.isEmpty())
            m_language = locale.name();
    }
}

void SpellChecker::loadDictionary() const
{
    loadBroker();
    if (std::exchange(m_dictTried, true))
        return;
    if (m_broker && !m_language.isEmpty())
        m_dict = enchant_broker_request_dict(m_broker, m_language.toUtf8().constData());
}

void SpellChecker::settle() const
{
    if (m_loading.joinable())
        m_loading.join();
}

bool SpellChecker::prepared() const
{
    return !m_loading.joinable() && m_dictTried;
}

void SpellChecker::prepare()
{
    if (m_loading.joinable() || m_dictTried)
        return;
    // The thread has the checker's Enchant to itself until settle() joins it.
    m_loading = std::thread([this] {
        loadDictionary();
        QMetaObject::invokeMethod(
            this,
            [this] {
                settle();
                emit changed();
            },
            Qt::QueuedConnection);
    });
}

SpellChecker::~SpellChecker()
{
    settle();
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

void SpellChecker::prefer(const QString &chosen, const QLocale &locale)
{
    settle();
    if (m_brokerTried) {
        const QString language = m_languages.contains(chosen) ? chosen : languageFor(m_languages, locale);
        setLanguage(language.isEmpty() ? locale.name() : language);
        return;
    }
    m_preferred = {chosen, locale};
}

void SpellChecker::setLanguage(const QString &language)
{
    settle();
    m_preferred.reset();
    // The same language again opens its dictionary again when it did not open.
    if (language == m_language && (m_dict || language.isEmpty() || !m_dictTried))
        return;
    if (m_dict)
        enchant_broker_free_dict(m_broker, m_dict);
    m_dict = nullptr;
    m_dictTried = false;
    m_language = language;
    m_known.clear();
    emit changed();
}

QString SpellChecker::language() const
{
    settle();
    loadBroker();
    return m_language;
}

QStringList SpellChecker::languages() const
{
    settle();
    loadBroker();
    return m_languages;
}

bool SpellChecker::ready() const
{
    settle();
    loadDictionary();
    return m_dict != nullptr;
}

SpellChecker::Problem SpellChecker::problem() const
{
    settle();
    loadBroker();
    if (m_dict)
        return Problem::None;
    if (!m_anyProvider)
        return Problem::NoProvider;
    // With the check off no dictionary is opened: whether the language has one is
    // enough to say.
    if (!m_dictTried && m_broker && !m_language.isEmpty()
        && enchant_broker_dict_exists(m_broker, m_language.toUtf8().constData()) == 1)
        return Problem::None;
    return Problem::NoDictionary;
}

bool SpellChecker::isCorrect(QStringView word) const
{
    if (word.isEmpty() || !ready())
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
    if (word.isEmpty() || !ready())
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
    if (word.isEmpty() || !ready())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add(m_dict, utf8.constData(), utf8.size());
    m_known.insert(word.toString(), true);
    emit changed();
}

void SpellChecker::ignore(QStringView word)
{
    if (word.isEmpty() || !ready())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add_to_session(m_dict, utf8.constData(), utf8.size());
    m_known.insert(word.toString(), true);
    emit changed();
}
