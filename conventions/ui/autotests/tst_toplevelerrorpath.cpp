// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/toolkiterror.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "recordingmessages.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <new>

// The top-level error path: an error that escapes a handler is reported and ends the program.
class TestTopLevelErrorPath : public QObject
{
    Q_OBJECT

private slots:
    void topLevelErrorPath_data();
    void topLevelErrorPath();
};

void TestTopLevelErrorPath::topLevelErrorPath_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("report");

    QTest::newRow("toolkit error") << std::function<void()>([] { throw ToolkitError(380, "Invalid property value"); })
                                   << QStringLiteral("Run-time error '380':\n\nInvalid property value");
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringLiteral("Run-time error '7':\n\nOut of memory");
    QTest::newRow("any other exception") << std::function<void()>([] { throw std::runtime_error("broken"); })
                                         << QStringLiteral("Run-time error '51':\n\nbroken");
}

void TestTopLevelErrorPath::topLevelErrorPath()
{
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, report);

    RecordingMessages messages;
    QList<int> exits;
    TopLevelErrorPath errorPath(messages, nullptr, [&](int status) { exits << status; });

    bool afterThrow = false;
    errorPath.run([&] {
        handler();
        afterThrow = true;
    });

    QVERIFY(!afterThrow); // the rest of the handler is abandoned
    QCOMPARE(messages.errors, QStringList{QCoreApplication::applicationName() + "|" + report});
    QCOMPARE(exits, QList<int>{EXIT_FAILURE});

    // A handler that ends normally reports nothing.
    errorPath.run([] {});
    QCOMPARE(messages.errors.size(), 1);
}

QTEST_MAIN(TestTopLevelErrorPath)
#include "tst_toplevelerrorpath.moc"
