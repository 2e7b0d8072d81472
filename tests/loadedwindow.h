// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/mainwindow.h"
#include "controls/documentview.h"
#include "controls/textbox.h"
#include "controls/textintake.h"
#include "testseams.h"

#include <QSignalSpy>
#include <QTest>

// A window whose program folder is `folder`, shown, and able to wait until the view
// has completed its second document (the first is its start location).
struct LoadedWindow
{
    TestSeams test;
    MainWindow window;
    QSignalSpy completions;

    // `stateFolder`: where drafts are kept, for windows that must share them.
    explicit LoadedWindow(const QString &folder, const QString &stateFolder = QString())
        : window(test.make(folder, stateFolder)), completions(&window.documentView(), &DocumentView::documentComplete)
    {
        window.show();
    }

    bool waitForNote()
    {
        // The start-up's own steps follow once the window is on screen, and a large
        // note goes on going in after the view is done.
        return QTest::qWaitFor([this] {
            return completions.count() >= 2 && window.shownOnScreen() && !window.noteEdit().intake().busy();
        });
    }
};
