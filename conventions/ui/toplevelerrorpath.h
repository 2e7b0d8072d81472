// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;
class UserMessages;

// Where an error that no handler caught ends up: it is reported with its number and
// description, and then the program ends. Event routing runs every handler through
// run(), so that no exception ever reaches Qt's event loop.
class TopLevelErrorPath
{
public:
    // endProgram receives the exit status; the default ends the event loop with it.
    TopLevelErrorPath(UserMessages &messages, QWidget *window, std::function<void(int)> endProgram = {});

    template<typename Handler>
    void run(Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // `handler` made to run through run(), with the arguments it is called with: every
    // handler of the window's events is one. Connected to a signal, it takes as many
    // of the signal's arguments as `handler` does.
    template<typename Handler>
    auto guard(Handler handler)
    {
        // The path named rather than `this` captured: clang takes `this` for unused in
        // the overloads its return type leaves out.
        return [path = this, handler = std::move(handler)](
                   auto &&...args) -> std::enable_if_t<std::is_invocable_v<const Handler &, decltype(args)...>> {
            path->run([&] { handler(std::forward<decltype(args)>(args)...); });
        };
    }

    // Connects `signal` to `handler` through guard(), for as long as `context` lives.
    template<typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection connect(const Sender *sender, Signal signal, const QObject *context, Handler handler)
    {
        return QObject::connect(sender, signal, context, guard(std::move(handler)));
    }

    void fail(const std::exception_ptr &error) noexcept;

private:
    UserMessages &m_messages;
    QWidget *m_window;
    std::function<void(int)> m_endProgram;
};
