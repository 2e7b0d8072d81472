#include "loadedwindow.h"
#include "platform/commandbutton.h"
#include "platform/textbox.h"
#include "platform/toolkitfont.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A note loaded through the real view and loader into the real text area, and saved
// unchanged, is written back as it was: byte for byte, except where a conversion is
// intended (Windows-1252 becomes UTF-8, a byte-order mark is dropped, mixed line
// breaks take the form of the first one).
class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void savedUnchanged_data();
    void savedUnchanged();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ordinaryLines(qsizetype size)
{
    QByteArray note;
    note.reserve(size + 100);
    for (int line = 1; note.size() < size; ++line)
        note += "Line " + QByteArray::number(line) + ": an ordinary line of a long note, with some words.\n";
    return note;
}

} // namespace

void TestRoundTrip::savedUnchanged_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QByteArray>("saved");

    const QDir fixtures(QStringLiteral(QUILLET_FIXTURES "/roundtrip"));
    const QStringList names = fixtures.entryList({"*.txt"}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 10);
    for (const QString &name : names) {
        const QByteArray note = readAll(fixtures.filePath(name));
        const QString expected = fixtures.filePath(QString(name).replace(".txt", ".expected"));
        QTest::newRow(qPrintable(name)) << note << (QFile::exists(expected) ? readAll(expected) : note);
    }

    const QByteArray tenMegabytes = ordinaryLines(10 * 1024 * 1024);
    QTest::newRow("10 MB of lines") << tenMegabytes << tenMegabytes;
    const QByteArray oneLine = ordinaryLines(2 * 1024 * 1024).replace('\n', ' ');
    QTest::newRow("2 MB on one line") << oneLine << oneLine;
}

void TestRoundTrip::savedUnchanged()
{
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, saved);

    QTemporaryDir folder;
    const QString notesPath = folder.filePath("Notes.txt");
    QFile file(notesPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(note), note.size());
    file.close();

    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QTest::mouseClick(&loaded.window.command1(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->errors, QStringList());
    const QByteArray written = readAll(notesPath);
    QCOMPARE(written.size(), saved.size());
    QVERIFY(written == saved); // whole-note comparison; the size above says how far apart they are
}

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
