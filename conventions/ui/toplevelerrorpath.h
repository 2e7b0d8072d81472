// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>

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

    void fail(const std::exception_ptr &error) noexcept;

private:
    UserMessages &m_messages;
    QWidget *m_window;
    std::function<void(int)> m_endProgram;
};
