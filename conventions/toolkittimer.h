// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

// The window's timers: each raises ticked() every interval() milliseconds while
// it is enabled and its interval is above 0. A new timer is enabled with
// interval 0, so it stays silent until an interval is written. Every write restarts
// the count from the moment of the write.
class ToolkitTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled)
    Q_PROPERTY(int interval READ interval)
    Q_PROPERTY(bool ticking READ isTicking)
public:
    explicit ToolkitTimer(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    int interval() const { return m_interval; }
    bool isTicking() const { return m_timer.isActive(); }

    void setEnabled(bool enabled);
    // Throws ToolkitError for an interval outside 0 to 65535.
    void setInterval(int milliseconds);

signals:
    void ticked();

private:
    void apply();

    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 0;
};
