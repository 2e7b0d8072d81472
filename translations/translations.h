// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

// The program's own translation, built into it, and Qt's for the same language,
// read from Qt's translations folder when it is there, chosen from the user's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them). English, the
// source, needs neither; a language the program has no translation for stays
// English throughout rather than mixing Qt's texts in that language with its own.
class Translations
{
public:
    explicit Translations(const QLocale &locale = QLocale());

    // Puts both into the running application, so that tr() finds them.
    void install(QCoreApplication &application);

    // The translation of a text marked with QT_TRANSLATE_NOOP, for the moments
    // before there is an application to install into.
    QString text(const char *context, const char *source) const;

    // The language of the program's own translation, empty for English.
    QString language() const;

    // The languages the program is translated into, besides English.
    static QStringList available();

private:
    QTranslator m_program;
    QTranslator m_qt;
};
