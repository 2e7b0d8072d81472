// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/displaycheck.h"

#include "translations/translations.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace DisplayCheck {

namespace {

void sayNoSession(const Translations &translations, const QString &why)
{
    std::fprintf(stderr, "%s\n",
                 qPrintable(translations
                                .text("DisplayCheck",
                                      QT_TRANSLATE_NOOP("DisplayCheck", "quillet: a graphical session is needed: %1"))
                                .arg(why)));
    std::fflush(stderr);
}

// What Qt says while it connects, held back; the handler that was there before.
struct Held
{
    const Translations *translations = nullptr;
    QtMessageHandler previous = nullptr;
    QList<std::pair<QtMsgType, QString>> messages;
    bool connected = false;
};
// A message handler can reach only process-wide state.
Held *held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && !held->connected) {
        // Qt could not reach the display (or load a platform for it) and would now abort.
        const Translations &translations = *held->translations;
        sayNoSession(
            translations,
            translations.text("DisplayCheck", QT_TRANSLATE_NOOP("DisplayCheck", "the display cannot be reached (%1)"))
                .arg(held->messages.isEmpty() ? message.section(u'\n', 0, 0) : held->messages.first().second));
        ::_exit(1);
    }
    if (held->connected)
        held->previous(type, context, message);
    else
        held->messages.append({type, message});
}

} // namespace

std::optional<int> beforeConnecting(const QStringList &arguments, const Translations &translations)
{
    // Qt takes its options with one dash or two.
    const auto given = [&arguments](const char *option) {
        return arguments.contains(QLatin1Char('-') + QLatin1String(option))
               || arguments.contains(QLatin1String("--") + QLatin1String(option));
    };
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || given("platform"))
        return std::nullopt;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY") || given("display");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        sayNoSession(translations, translations.text("DisplayCheck",
                                                     QT_TRANSLATE_NOOP("DisplayCheck",
                                                                       "neither DISPLAY nor WAYLAND_DISPLAY is set")));
        return 1;
    }
    if (!x11)
        qputenv("QT_QPA_PLATFORM", "wayland");
    return std::nullopt;
}

Guard::Guard(const Translations &translations)
{
    held = new Held;
    held->translations = &translations;
    held->previous = qInstallMessageHandler(holdMessage);
}

Guard::~Guard()
{
    qInstallMessageHandler(held->previous);
    delete held;
    held = nullptr;
}

void Guard::connected() const
{
    held->connected = true;
    for (const auto &[type, message] : std::as_const(held->messages))
        held->previous(type, QMessageLogContext(), message);
    held->messages.clear();
}

} // namespace DisplayCheck
