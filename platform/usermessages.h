// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The message boxes the program shows; tests give a recorder of their own.
class UserMessages
{
public:
    virtual ~UserMessages() = default;
    // Shows an error and returns once the user has dismissed it.
    virtual void showError(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks "Replace" or "Cancel", Cancel the default; true for Replace.
    virtual bool confirmReplace(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks "Restore" or "Discard", Restore the default; true for Restore. The box
    // cannot be closed without an answer, so that nothing is discarded unasked.
    virtual bool confirmRestore(QWidget *parent, const QString &title, const QString &text) = 0;
};
