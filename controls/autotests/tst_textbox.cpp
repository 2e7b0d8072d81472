// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

// The note's text area: every character of a note kept through copy and paste, stand-ins marked, files dropped or
// pasted giving their text.
class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void textBoxKeepsTheNotesOwnCharacters();
    void standInsAreMarkedWhereTheyStand();
    void aDroppedFileGivesItsText_data();
    void aDroppedFileGivesItsText();
    void aPastedFileIsReadOnlyForItsUser_data();
    void aPastedFileIsReadOnlyForItsUser();
};

void TestTextBox::textBoxKeepsTheNotesOwnCharacters()
{
    TextBox box;
    box.note().setText(QStringLiteral("a\u2029b\r\nc"));
    QVERIFY(!box.note().loadedStandIns());
    // Copied and pasted, the note's own characters stay what they are.
    box.selectAll();
    box.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\u2029b\nc"));
    box.moveCursor(QTextCursor::End);
    box.paste();
    QCOMPARE(box.note().text(), QStringLiteral("a\u2029b\r\nca\u2029b\r\nc"));
    // Shift+Enter breaks the line as Enter does, in the note's own form.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY2(box.note().text().endsWith(QStringLiteral("c\r\n\r\n\r\n")), qPrintable(box.note().text()));

    // A note that already holds a stand-in says so: its save cannot keep it.
    box.note().setText(QStringLiteral("x\uFDD3"));
    QVERIFY(box.note().loadedStandIns());
}

void TestTextBox::standInsAreMarkedWhereTheyStand()
{
    TextBox box;
    box.resize(300, 100);
    const QRgb mark = box.palette().color(QPalette::Highlight).rgb();
    const auto marks = [&box, mark] {
        const QImage image = box.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == mark;
        return count;
    };
    box.note().setText(QStringLiteral("plain words"));
    QCOMPARE(marks(), 0);
    // A stand-in has no glyph: without its mark it would be there unseen.
    box.note().setText(QStringLiteral("plain\u2029words"));
    QVERIFY(marks() > 0);
}

// A file dropped from a file manager puts its text at the drop point, read as a
// note is read; a folder or a file that is not text changes nothing and says why.
void TestTextBox::aDroppedFileGivesItsText_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder in place of the file
    QTest::addColumn<QString>("text");     // after the drop; empty: refused
    QTest::newRow("UTF-8, CR LF") << QByteArray("caf\xC3\xA9\r\nline") << QStringLiteral("[café\nline]");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9") << QStringLiteral("[café]");
    QTest::newRow("a folder") << QByteArray() << QString();
    QTest::newRow("not text") << QByteArray("PK\x03\x04\0\0binary", 12) << QString();
}

void TestTextBox::aDroppedFileGivesItsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString path = folder.filePath("dropped.txt");
    if (bytes.isEmpty()) {
        QVERIFY(QDir(folder.path()).mkdir("dropped.txt"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    TextBox box;
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.note().setText(QStringLiteral("[]"));
    QSignalSpy refused(&box, &TextBox::dropRefused);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    mime.setText(path); // as file managers give it too
    // Dropped between the brackets.
    QTextCursor atDrop(box.document());
    atDrop.setPosition(1);
    const QPoint between = box.cursorRect(atDrop).center();
    QDragEnterEvent enter(between, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(between, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(between, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &drop);
    if (text.isEmpty()) {
        QCOMPARE(box.note().text(), QStringLiteral("[]"));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.at(0).at(0).toString().contains(path), qPrintable(refused.at(0).at(0).toString()));
    } else {
        QCOMPARE(box.note().text(), text);
        QCOMPARE(refused.size(), 0);
    }
}

// Root reads every file, so an address pasted or dropped on another user's display
// could show that user a file only root may read: as root, a file goes in only when
// it is root's own or every user may read it, and otherwise its address goes in, as
// any text pasted. Rows other than the last stand in for root whoever runs them.
void TestTextBox::aPastedFileIsReadOnlyForItsUser_data()
{
    QTest::addColumn<bool>("readersOwn"); // otherwise another user's
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("standIn"); // for root; otherwise the process itself, when root
    QTest::addColumn<bool>("goesIn");
    QTest::newRow("another user's, for them alone") << false << 0600 << true << false;
    QTest::newRow("another user's, open to all") << false << 0644 << true << true;
    QTest::newRow("root's own, for root alone") << true << 0600 << true << false;
    QTest::newRow("another user's, for them alone, as root") << false << 0600 << false << false;
}

void TestTextBox::aPastedFileIsReadOnlyForItsUser()
{
    QFETCH(bool, readersOwn);
    QFETCH(int, mode);
    QFETCH(bool, standIn);
    QFETCH(bool, goesIn);
    if (!standIn && ::geteuid() != 0)
        QSKIP("only root reads past permissions; the rows above stand in for it");
    const uint me = ::geteuid();
    QTemporaryDir folder;
    const QString path = folder.filePath("private.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("secret words") == 12);
    file.close();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    // As root the file is given to another user; otherwise it stays this user's,
    // and the reader root stands for is another.
    if (!readersOwn && me == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    TextBox box;
    if (standIn)
        box.setReadsPastPermissions(true);
    box.note().setText(QStringLiteral("[]"));
    QTextCursor between(box.document());
    between.setPosition(1);
    box.setTextCursor(between);
    auto *mime = new QMimeData;
    const QUrl address = QUrl::fromLocalFile(path);
    mime->setUrls({address});
    const QString asText = mime->text(); // what any paste of the address gives
    QVERIFY(asText.contains(address.toString()));
    QGuiApplication::clipboard()->setMimeData(mime);
    box.paste();
    if (goesIn) {
        QCOMPARE(box.note().text(), QStringLiteral("[secret words]"));
    } else {
        QVERIFY2(!box.note().text().contains(QStringLiteral("secret")), qPrintable(box.note().text()));
        QCOMPARE(box.note().text(), u'[' + asText + u']');
    }
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
