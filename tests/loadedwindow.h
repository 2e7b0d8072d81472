// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/textbox.h"
#include "conventions/ui/documentview.h"
#include "document/textintake.h"
#include "testseams.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// A window whose program folder is `folder`, shown, and able to wait until the view
// has completed its second document (the first is its start location).
struct LoadedWindow
{
    TestSeams test;
    WindowParts parts;
    MainWindow &window;
    QSignalSpy completions;

    // `stateFolder`: where drafts are kept, for windows that must share them;
    // `prepare` changes the seams before the window is made.
    explicit LoadedWindow(const QString &folder, const QString &stateFolder = QString(),
                          const std::function<void(TestSeams &)> &prepare = {})
        : parts(made(folder, stateFolder, prepare)), window(parts.window()),
          completions(&window.documentView().document(), &ViewDocument::documentComplete)
    {
        window.show();
    }

    Seams made(const QString &folder, const QString &stateFolder, const std::function<void(TestSeams &)> &prepare)
    {
        if (prepare)
            prepare(test);
        return test.make(folder, stateFolder);
    }

    bool waitForNote()
    {
        // The start-up's own steps follow once the window is on screen, and a large
        // note goes on going in after the view is done.
        return QTest::qWaitFor(
            [this] { return completions.count() >= 2 && window.shownOnScreen() && !window.note().intake().busy(); });
    }
};
