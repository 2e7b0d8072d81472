// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/onscreensteps.h"
#include "conventions/ui/toolkitfont.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "recordingmessages.h"

#include <QTest>

// The start-up's boxes wait for the window to be on screen, so that each opens over
// it: a step asked for before runs once the window is shown, in order; one asked for
// after runs at once.
class TestOnScreenSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void stepsWaitForTheWindow();
};

void TestOnScreenSteps::stepsWaitForTheWindow()
{
    MainWindow window(QStringLiteral("/nowhere/Notes.txt"), [](QAccessibleEvent *) {});
    RecordingMessages messages;
    TopLevelErrorPath errorPath(messages, &window);
    OnScreenSteps steps(window, errorPath);
    QStringList ran;
    steps.run([&] { ran << QStringLiteral("first"); });
    steps.run([&] { ran << QStringLiteral("second"); });
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());

    window.show();
    QTRY_COMPARE(ran, QStringList({"first", "second"}));
    steps.run([&] { ran << QStringLiteral("once shown"); });
    QCOMPARE(ran.last(), QStringLiteral("once shown"));
}

QTEST_MAIN(TestOnScreenSteps)
#include "tst_onscreensteps.moc"
