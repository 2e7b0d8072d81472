// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/toolkiterror.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "recordingmessages.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <new>

// The top-level error path: an error that escapes a handler is reported and ends the program.
class TestTopLevelErrorPath : public QObject
{
    Q_OBJECT

private slots:
    void topLevelErrorPath_data();
    void topLevelErrorPath();
    void handlersConnectedThroughIt();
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

// A handler connected through the path takes the signal's arguments or none; what it
// throws is reported and goes no further than the path; and it is disconnected with
// its context.
void TestTopLevelErrorPath::handlersConnectedThroughIt()
{
    RecordingMessages messages;
    QList<int> exits;
    TopLevelErrorPath errorPath(messages, nullptr, [&](int status) { exits << status; });
    QObject sender;
    auto context = std::make_unique<QObject>();
    QStringList names;
    int plain = 0;
    errorPath.connect(&sender, &QObject::objectNameChanged, context.get(), [&](const QString &name) { names << name; });
    errorPath.connect(&sender, &QObject::objectNameChanged, context.get(), [&] { ++plain; });
    sender.setObjectName(QStringLiteral("one"));
    QCOMPARE(names, QStringList{QStringLiteral("one")});
    QCOMPARE(plain, 1);
    QVERIFY(messages.errors.isEmpty());

    errorPath.connect(&sender, &QObject::objectNameChanged, context.get(),
                      [] { throw ToolkitError(380, "Invalid property value"); });
    sender.setObjectName(QStringLiteral("two"));
    QCOMPARE(messages.errors,
             QStringList{QCoreApplication::applicationName() + "|Run-time error '380':\n\nInvalid property value"});
    QCOMPARE(exits, QList<int>{EXIT_FAILURE});

    context.reset();
    sender.setObjectName(QStringLiteral("three"));
    QCOMPARE(names.size(), 2);

    // A callback guarded alike takes its arguments by reference.
    int given = 0;
    const std::function<void(int &)> callback = errorPath.guard([](int &value) { value = 5; });
    callback(given);
    QCOMPARE(given, 5);
}

QTEST_MAIN(TestTopLevelErrorPath)
#include "tst_toplevelerrorpath.moc"
