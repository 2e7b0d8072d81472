// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Two Hunspell dictionaries of a few words each, "en_US" and "de_DE", in an Enchant
// configuration folder of the test's own, which Enchant is pointed at
// (ENCHANT_CONFIG_DIR) before a checker is made: they stand in for whatever is
// installed, and the personal word lists Enchant writes there are the test's.
class TinyDictionaries
{
public:
    TinyDictionaries()
    {
        const QDir config(m_folder.path());
        config.mkpath(QStringLiteral("hunspell"));
        write(config.filePath(QStringLiteral("enchant.ordering")), "*:hunspell\n");
        const QByteArray aff = "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n";
        write(config.filePath(QStringLiteral("hunspell/en_US.aff")), aff);
        write(config.filePath(QStringLiteral("hunspell/en_US.dic")),
              "9\nthe\ncat\nsat\non\nmat\nwell\nknown\ndon't\nhouse\n");
        write(config.filePath(QStringLiteral("hunspell/de_DE.aff")), aff);
        write(config.filePath(QStringLiteral("hunspell/de_DE.dic")), "5\ndie\nKatze\nsaß\nauf\nHaus\n");
        qputenv("ENCHANT_CONFIG_DIR", QFile::encodeName(m_folder.path()));
    }
    ~TinyDictionaries() { qunsetenv("ENCHANT_CONFIG_DIR"); }

    QString folder() const { return m_folder.path(); }
    // The personal word list Enchant keeps for `language`.
    QByteArray personalWords(const QString &language) const
    {
        QFile list(QDir(m_folder.path()).filePath(language + QStringLiteral(".dic")));
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
    }

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test's dictionary %s", qPrintable(path));
    }
    QTemporaryDir m_folder;
};
