// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Tells when the focus moves onto or away from one widget inside its window.
// Focus that comes or goes with the activation of the window or a pop-up is not a
// move inside the window and raises nothing. Qt delivers the old widget's focus-out
// before the new widget's focus-in.
class FocusWatch : public QObject
{
    Q_OBJECT
public:
    explicit FocusWatch(QWidget *watched);

signals:
    void gotFocus();
    void lostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
