// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
const QString StatusLineName = QStringLiteral("AnnouncerStatusLine");
const QString NotificationName = QStringLiteral("AnnouncerNotification");

// Plain widgets have no role of their own: these two get theirs by their names.
QAccessibleInterface *announcerAccessible(const QString &key, QObject *object)
{
    if (key != u"QWidget" || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (object->objectName() == StatusLineName)
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (object->objectName() == NotificationName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget &window, Raise raise)
    : m_statusLine(new QWidget(&window)), m_notification(new QWidget(m_statusLine)),
      m_raise(raise ? std::move(raise) : Raise(&QAccessible::updateAccessibility))
{
    // Installed once however many announcers there are: Qt ignores a factory it holds.
    QAccessible::installFactory(announcerAccessible);
    m_statusLine->setObjectName(StatusLineName);
    m_notification->setObjectName(NotificationName);
    // Shown, so that the bridge counts the notification as on screen, but of no size,
    // drawing nothing and taking neither the mouse nor the focus.
    for (QWidget *widget : {m_statusLine, m_notification}) {
        widget->setGeometry(0, 0, 0, 0);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

void Announcer::say(const QString &words)
{
    if (words.isEmpty())
        return;
    m_notification->setAccessibleName(words);
    QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
    m_raise(&shown);
}
