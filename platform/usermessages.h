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
};
