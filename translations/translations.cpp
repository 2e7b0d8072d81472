// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("quillet_");

} // namespace

Translations::Translations(const QLocale &locale)
{
    if (!m_program.load(locale, QStringLiteral("quillet"), QStringLiteral("_"), Folder))
        return;
    (void)m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install(QCoreApplication &application)
{
    if (!m_program.isEmpty())
        application.installTranslator(&m_program);
    if (!m_qt.isEmpty())
        application.installTranslator(&m_qt);
}

QString Translations::text(const char *context, const char *source) const
{
    const QString translated = m_program.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString Translations::language() const
{
    return m_program.language();
}

QStringList Translations::available()
{
    QStringList languages;
    for (const QString &name : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << name.mid(Prefix.size()).section(u'.', 0, 0);
    return languages;
}
