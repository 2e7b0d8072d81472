// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class MainWindow;
class TopLevelErrorPath;

// The steps of the start-up that open a box (an unreadable note, the restore
// question) wait for the window, so that the box opens over it.
class OnScreenSteps : public QObject
{
    Q_OBJECT
public:
    OnScreenSteps(MainWindow &window, TopLevelErrorPath &errorPath);

    // Runs `step` once the window is on screen: at once, or when it gets there.
    void run(std::function<void()> step);

private:
    const MainWindow &m_window;
    std::vector<std::function<void()>> m_waiting;
};
