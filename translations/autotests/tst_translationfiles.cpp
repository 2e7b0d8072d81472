// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

// Each language's translation file is complete and says what the English says:
// every text translated, with the same placeholders and a key letter where the
// English has one.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWhole_data();
    void everyTextIsTranslatedWhole();
};

namespace {

struct Message
{
    QString context, source;
    QStringList translations; // one per plural form
    QString type;
};

QList<Message> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages << message;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are <numerusform> children; any other text is the translation.
            QString text;
            while (!xml.atEnd()
                   && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            if (message.translations.isEmpty())
                message.translations << text;
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n)"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasKeyLetter(const QString &text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return text.contains(mnemonic);
}

} // namespace

void TestTranslationFiles::everyTextIsTranslatedWhole_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(QUILLET_TRANSLATIONS));
    const QStringList files = folder.entryList({QStringLiteral("quillet_*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestTranslationFiles::everyTextIsTranslatedWhole()
{
    QFETCH(QString, path);
    const QList<Message> messages = read(path);
    QVERIFY2(!messages.isEmpty(), "no messages, or not well-formed");
    QStringList problems;
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source.left(50) + u'"';
        if (!message.type.isEmpty())
            problems << where + QStringLiteral(" is ") + message.type;
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                problems << where + QStringLiteral(" has no translation");
            else if (placeholders(translation) != placeholders(message.source))
                problems << where + QStringLiteral(" has other placeholders: ") + placeholders(translation).join(u' ');
            else if (hasKeyLetter(translation) != hasKeyLetter(message.source))
                problems << where + QStringLiteral(" differs in its key letter");
        }
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
