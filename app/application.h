// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The Qt application with the program's name and the controls' default font face.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
};
