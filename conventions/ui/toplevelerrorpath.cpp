// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/ui/toplevelerrorpath.h"

#include "conventions/toolkiterror.h"
#include "conventions/ui/usermessages.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <new>

namespace {

void endEventLoop(int status)
{
    // Queued, so that it also ends a program whose event loop has not started yet.
    QTimer::singleShot(0, QCoreApplication::instance(), [status] { QCoreApplication::exit(status); });
}

} // namespace

TopLevelErrorPath::TopLevelErrorPath(UserMessages &messages, QWidget *window, std::function<void(int)> endProgram)
    : m_messages(messages), m_window(window), m_endProgram(endProgram ? std::move(endProgram) : endEventLoop)
{
}

void TopLevelErrorPath::fail(const std::exception_ptr &error) noexcept
{
    int number = ToolkitError::InternalError;
    QString description = QCoreApplication::translate("ToolkitError", "Internal error");
    try {
        std::rethrow_exception(error);
    } catch (const ToolkitError &e) {
        number = e.number();
        description = QCoreApplication::translate("ToolkitError", e.what());
    } catch (const std::bad_alloc &) {
        number = ToolkitError::OutOfMemory;
        description = QCoreApplication::translate("ToolkitError", "Out of memory");
    } catch (const std::exception &e) {
        description = QString::fromUtf8(e.what());
    } catch (...) {
    }

    try {
        const QString title = QCoreApplication::applicationName();
        m_messages.showError(m_window, title,
                             QCoreApplication::translate("TopLevelErrorPath", "Run-time error '%1':\n\n%2")
                                 .arg(number)
                                 .arg(description));
        if (m_window)
            m_window->hide();
        m_endProgram(EXIT_FAILURE);
    } catch (...) {
        // Not even the report could be made: end at once rather than let the error
        // reach the event loop.
        std::abort();
    }
}
