// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/focuswatch.h"

#include <QFocusEvent>
#include <QWidget>

FocusWatch::FocusWatch(QWidget *watched) : QObject(watched)
{
    watched->installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                emit gotFocus();
            else
                emit lostFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}
