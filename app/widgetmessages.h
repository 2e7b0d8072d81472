// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/ui/usermessages.h"

#include <QCoreApplication>
#include <QPointer>

class PutBackBox;

class WidgetMessages : public UserMessages
{
    Q_DECLARE_TR_FUNCTIONS(WidgetMessages)

public:
    void showError(QWidget *parent, const QString &title, const QString &text) override;
    ReplaceAnswer confirmReplace(QWidget *parent, const QString &title, const QString &text, bool offerTheirs) override;
    RestoreAnswer confirmRestore(QWidget *parent, const QString &title, const QString &text) override;
    void offerPutBack(QWidget *parent, const QString &title, const QString &text,
                      std::function<void(bool putBack)> answered) override;

private:
    QPointer<PutBackBox> m_putBackBox;
};
