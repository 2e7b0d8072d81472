// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/announcer.h"
#include "spokenwords.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// What the announcer says reaches a screen reader as a notification shown in a status
// line, with the words as its name, and leaves the focus where it was.
class TestAnnouncer : public QObject
{
    Q_OBJECT

private slots:
    void saysEachTimeWithoutTheFocus();
};

void TestAnnouncer::saysEachTimeWithoutTheFocus()
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    SpokenWords spoken;
    Announcer announcer(window, spoken.recorder());
    window.show();
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    announcer.say(QStringLiteral("Saved"));
    announcer.say(QStringLiteral("Saved")); // the same words again are said again
    announcer.say(QString());               // nothing to say
    announcer.say(QStringLiteral("Notes.txt was changed by another program.\nYour text stays."));
    QCOMPARE(*spoken.said,
             (QStringList{QStringLiteral("Saved"), QStringLiteral("Saved"),
                          QStringLiteral("Notes.txt was changed by another program.\nYour text stays.")}));
    QCOMPARE(QApplication::focusWidget(), field);
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
