// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/mainwindow.h"
#include "app/seams.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    MainWindow window(Seams::system());
    window.show();
    return app.exec();
}
