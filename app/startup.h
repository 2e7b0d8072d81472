// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

class AppPath;
class ViewDocument;
class QLabel;
class ToolkitTimer;

// What the window does once its controls exist and before it is first shown: start
// the clock, clear the clock's label and ask the view for the note.
class StartUp
{
public:
    StartUp(ToolkitTimer &clockTimer, QLabel &clockLabel, const AppPath &appPath, ViewDocument &view);

    void onLoad();

private:
    ToolkitTimer &m_clockTimer;
    QLabel &m_clockLabel;
    const AppPath &m_appPath;
    ViewDocument &m_view;
};
