// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QStringList>

#include <functional>
#include <memory>

// What a screen reader would speak of the accessibility events handed to it: the
// name of each notification shown inside a status line (Orca speaks those whatever
// holds the focus, and without their role's name). Other events are left out.
struct SpokenWords
{
    std::shared_ptr<QStringList> said = std::make_shared<QStringList>();

    std::function<void(QAccessibleEvent *)> recorder() const
    {
        return [said = said](QAccessibleEvent *event) {
            QAccessibleInterface *shown = event->accessibleInterface();
            if (event->type() != QAccessible::ObjectShow || !shown || shown->role() != QAccessible::Notification)
                return;
            for (QAccessibleInterface *up = shown->parent(); up; up = up->parent()) {
                if (up->role() == QAccessible::StatusBar) {
                    said->append(shown->text(QAccessible::Name));
                    return;
                }
            }
        };
    }
};
