// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "translations/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace CommandLine {

namespace {

// The options every Qt Widgets program takes; QApplication reads them itself.
const char *const QtValueOptions[] = {"platform",      "platformpluginpath",
                                      "platformtheme", "plugin",
                                      "display",       "style",
                                      "stylesheet",    "qwindowgeometry",
                                      "geometry",      "qwindowtitle",
                                      "title",         "qwindowicon",
                                      "icon",          "session",
                                      "name",          "widgetcount"};
const char *const QtFlagOptions[] = {"reverse", "nograb", "dograb", "sync"};

// The program's options, and Qt's own, which `--help-all` lists and `--help` does not.
void addOptions(QCommandLineParser &parser, bool showQtOptions)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Keeps one plain-text note."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    const QString qtOption = QCoreApplication::translate("CommandLine", "An option of Qt's, for every Qt program.");
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), showQtOptions ? qtOption : QString(),
                                  QCoreApplication::translate("CommandLine", "value"));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name), showQtOptions ? qtOption : QString());
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void printHelp(const QCommandLineParser &parser, const QStringList &arguments)
{
    // Without an application object Qt cannot name the program in its usage line.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quillet"))).fileName();
    std::printf("%s", qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), program)));
}

bool onlyStarts(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser, false);
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() && !parser.isSet(QStringLiteral("version"))
           && !parser.isSet(QStringLiteral("help-all")) && !parser.isSet(QStringLiteral("help"));
}

} // namespace

std::optional<int> handle(const QStringList &arguments, Translations &translations)
{
    if (onlyStarts(arguments))
        return std::nullopt;
    // Qt's parser says its own texts (its options, its errors) through the
    // translators of an application, which the window's is not yet.
    int argc = 1;
    char name[] = "quillet";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    translations.install(application);

    QCommandLineParser parser;
    addOptions(parser, false);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                     qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                     qPrintable(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                                    .arg(parser.positionalArguments().first())));
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser all;
        addOptions(all, true);
        printHelp(all, arguments);
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printHelp(parser, arguments);
        return 0;
    }
    return std::nullopt;
}

} // namespace CommandLine
