// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/usermessages.h"

#include <QStringList>

// Keeps the messages instead of showing them, so that no test waits on a box.
class RecordingMessages : public UserMessages
{
public:
    QStringList errors;
    void showError(QWidget *, const QString &title, const QString &text) override
    {
        errors << title + QLatin1Char('|') + text;
    }
};
