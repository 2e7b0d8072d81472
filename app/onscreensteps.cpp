// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/onscreensteps.h"

#include "app/mainwindow.h"
#include "conventions/ui/toplevelerrorpath.h"

#include <utility>

OnScreenSteps::OnScreenSteps(MainWindow &window, TopLevelErrorPath &errorPath) : m_window(window)
{
    errorPath.connect(&window, &MainWindow::onScreen, this, [this] {
        for (const std::function<void()> &step : std::exchange(m_waiting, {}))
            step();
    });
}

void OnScreenSteps::run(std::function<void()> step)
{
    if (m_window.shownOnScreen())
        step();
    else
        m_waiting.push_back(std::move(step));
}
